#pragma once

// The legion's boss end and research, the friend and block lists, the player's mail and the chat that runs over
// plain requests, through the facade. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class ZevHttpWrapper;
struct LegionTechInfo;
struct ZevAllMailReq;
struct ZevBlockPlayerResp;
struct ZevChatInfo;
struct ZevChatInitInfo;
struct ZevDoChatReq;
struct ZevFriendRecord;
struct ZevLegionBossBattleEndResp;
struct ZevListLegionResearchResp;
struct ZevMailResult;
struct ZevMainChatDetail;
struct ZevPlayerMailDetail;
struct ZevPlayerMailInfo;
struct ZevSingleApplyResp;
struct ZevSingleChatReq;
struct ZevSysChatReq;
struct ZevSysSingleChatReq;

template <class T> using SocialReply = std::function<void(const Ref<T>&)>;
template <class T> using SocialListReply = std::function<void(const List<Ref<T>>&)>;
using SocialError = std::function<void()>;

// The legion.

void ZevLegionBossBattleEnd(ZevHttpWrapper& facade, int32_t legionId, const Text& bossId, int64_t totalHurt,
                            SocialReply<ZevLegionBossBattleEndResp> onFinished, SocialError onError);
// Research once is ZevHttpWrapper::ZevLegionResearch; ten times folds the same parts.
void ZevLegionResearchten(ZevHttpWrapper& facade, int32_t researchType, const Text& techType, int32_t count,
                          SocialReply<ZevListLegionResearchResp> onFinished, SocialError onError);
/// The cached tech list itself.
[[nodiscard]] const List<Ref<LegionTechInfo>>& ZevcheckLegionTechInfoList(const ZevHttpWrapper& facade);
/// The cached tech entries in a new array.
[[nodiscard]] std::vector<Ref<LegionTechInfo>> ZevcheckLegionTechInfos(const ZevHttpWrapper& facade);

// Friends: loaded once after each reset; a list that is still empty asks again. No error callback.

void ZevGetFriends(ZevHttpWrapper& facade, SocialListReply<ZevFriendRecord> getResp);
void ZevBlockPlayer(ZevHttpWrapper& facade, const Text& playerId, const Text& serverId,
                    SocialReply<ZevBlockPlayerResp> onFinished, SocialError onError);
void ZevUnBlockPlayer(ZevHttpWrapper& facade, const Text& playerId, const Text& serverId,
                      SocialReply<ZevBlockPlayerResp> onFinished, SocialError onError);

// Mail, keyed by (isPersonal, id). No reply removes a mail from the cache: a mail of status Status_DontShow
// simply stops being listed.

/// Merges the reply's mails, then answers a new record listing the visible cached mails in cache order.
void ZevgetMailList(ZevHttpWrapper& facade, SocialReply<ZevPlayerMailInfo> onFinished, SocialError onError);
void ZevreadMail(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId, std::function<void()> onFinished,
                 SocialError onError);
/// Player, generals, items and the mail are merged whatever the status (a refusal still carries the state).
void ZevclickMailAttachement(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId,
                             std::function<void(int32_t)> onFinished, SocialError onError);
void ZevgetAllMailItem(ZevHttpWrapper& facade, Ref<ZevAllMailReq> req, SocialListReply<ZevMailResult> onFinished,
                       SocialError onError);
void ZevdeleteOneMail(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId,
                      SocialReply<ZevPlayerMailDetail> onFinished, SocialError onError);
void ZevdeleteAllMail(ZevHttpWrapper& facade, Ref<ZevAllMailReq> req,
                      SocialListReply<ZevPlayerMailDetail> onFinished, SocialError onError);

// Chat over plain requests.

void ZevsyncChatInfo(ZevHttpWrapper& facade, Ref<ZevSysChatReq> request, SocialReply<ZevChatInfo> onFinished,
                     SocialError onError);
void ZevdoChat(ZevHttpWrapper& facade, Ref<ZevDoChatReq> req, SocialReply<ZevChatInfo> onFinished,
               SocialError onError);
/// The main screen's ticker: silent (no busy indicator, no alert, no replay).
void ZevsyncMainChatInfo(ZevHttpWrapper& facade, bool requireOne, SocialListReply<ZevMainChatDetail> onFinished,
                         SocialError onError);
/// The paid message; the reply's server time becomes the facade's.
void ZevdoNewChat(ZevHttpWrapper& facade, Ref<ZevDoChatReq> req, SocialReply<ZevChatInfo> onFinished,
                  SocialError onError);
/// "chatInitInfo": the chat overlay's start (the player's profile, legion and block list).
void ZevGetChatInitInfo(ZevHttpWrapper& facade, SocialReply<ZevChatInitInfo> onFinished, SocialError onError);
/// The private chat with one player: its lines since `req->time`, and a line sent to it.
void ZevSysSingleChat(ZevHttpWrapper& facade, Ref<ZevSysSingleChatReq> req, SocialReply<ZevChatInfo> onFinished,
                      SocialError onError);
void ZevDoSingleChat(ZevHttpWrapper& facade, Ref<ZevSingleChatReq> req, SocialReply<ZevChatInfo> onFinished,
                     SocialError onError);
/// "SingleApply": asks that player to be a friend.
void ZevSingleApply(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevSingleApplyResp> onFinished,
                    SocialError onError);
} // namespace zev
