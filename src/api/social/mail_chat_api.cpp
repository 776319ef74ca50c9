/*
 * Sends the legion, friend, mail and chat requests and turns each reply into the caller's answer.
 * Where a reply changes shared state, the caller's callback is wrapped in a `fold` closure given
 * to Send: the fold first writes the reply into the facade's caches or fields, then calls Answer,
 * so a callback that reads that state finds it updated. Replies that are handed on unchanged, with
 * nothing to store here, go through PassThrough. Mail replies meet in one cache through MergeMail
 * or ZevUpdateMails, and ZevgetMailList filters that cache instead of the reply. The folds allow
 * for a null reply and still answer.
 */
#include "api/social/mail_chat_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/chat.h"
#include "protocol/requests/common.h"
#include "protocol/requests/legion_war.h"
#include "protocol/requests/mail.h"
#include "protocol/requests/social.h"
#include "protocol/requests/zone.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::PassThrough;
using mode_request::Send;

namespace
{
// A template because the single and the repeated research have different reply types with the same
// three members: playerInfo, packageItem and tech. It dereferences `reply` at once, so callers
// test it for null first.
template <class RespT> void FoldResearch(ZevHttpWrapper& f, const Ref<RespT>& reply)
{
    FoldPlayer(FacadeState(f), reply->playerInfo);
    // The item stack and the tech are optional and independent: a reply that lacks one still
    // updates the other.
    if (reply->packageItem)
        FacadeState(f).wuJCache->ZevUpdatePackageItem(reply->packageItem);
    if (reply->tech)
        FacadeState(f).wuJCache->ZevupdateLegionTechInfo(reply->tech->techType, reply->tech->level,
                                                         reply->tech->addVal);
}

// Decides at the moment of listing whether a mail may be shown to this player. Nothing is stored,
// so the result follows the player's current level and VIP level.
bool IsMailVisible(const ZevPlayerInfo& player, const ZevPlayerMailDetail& mail)
{
    // The status comes before the condition: a hidden mail stays hidden even when its level
    // condition is met.
    if (mail.status == ZevPlayerMailDetail::Status_DontShow)
        return false;
    switch (mail.condType)
    {
    case ZevPlayerMailDetail::MailCond_None:
        return true;
    // The bound is inclusive: with condValue 30 a player of level 29 doesn't see the mail and one
    // of level 30 does. The VIP case works the same way.
    case ZevPlayerMailDetail::MailCond_PlayerLevel:
        return player.Level >= mail.condValue;
    case ZevPlayerMailDetail::MailCond_VipLevel:
        return player.VipLevel >= mail.condValue;
    // A condition type not handled above hides the mail, so a new type needs its own case here
    // before such mails are listed.
    default:
        return false;
    }
}

// Accepts a null mail and does nothing, so the folds can pass on a reply's optional mail without a
// test. Deletions come through here too, as an ordinary update of the mail's status.
void MergeMail(ZevHttpWrapper& f, const Ref<ZevPlayerMailDetail>& mail)
{
    if (mail)
        FacadeState(f).mailCache->ZevUpdateMail(mail);
}

// Builds the request that reading, claiming and deleting one mail share. The id alone is not
// enough: a personal and a non-personal mail can both have id 1, and `isPersonal` tells them
// apart.
Ref<ZevMailReq> MailKey(bool isPersonal, int64_t mailId)
{
    auto req = MakeRef<ZevMailReq>();
    req->isPersonal = isPersonal;
    req->mailId = mailId;
    return req;
}

// Blocking and unblocking send the same record; the descriptor alone decides which of the two
// happens, so passing the wrong one reverses the effect without a type error.
void Block(ZevHttpWrapper& facade, const RequestDescriptor<ZevBlockPlayerReq, ZevBlockPlayerResp>& request,
           const Text& playerId, const Text& serverId, SocialReply<ZevBlockPlayerResp> onFinished, SocialError onError)
{
    auto req = MakeRef<ZevBlockPlayerReq>();
    req->playerId = playerId;
    req->serverId = serverId;
    PassThrough(facade, request, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace

void ZevLegionBossBattleEnd(ZevHttpWrapper& facade, int32_t legionId, const Text& bossId, int64_t totalHurt,
                            SocialReply<ZevLegionBossBattleEndResp> onFinished, SocialError onError)
{
    auto req = MakeRef<ZevLegionBossBattleEndReq>();
    req->legionId = legionId;
    req->bossId = bossId;
    req->hurt = totalHurt;
    // The callback is moved into the closure because the reply can arrive after this function has
    // returned; capturing the parameter by reference would leave it dangling.
    std::function<void(ZevHttpWrapper&, const Ref<ZevLegionBossBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLegionBossBattleEndResp>& reply)
    {
        // A null reply skips the fold but is still passed to the callback, which therefore has to
        // accept null.
        if (reply)
            FoldPlayer(FacadeState(f), reply->playerInfo);
        Answer(onFinished, reply);
    };
    Send<ZevLegionBossBattleEndReq, ZevLegionBossBattleEndResp>(facade, Requests::LegionBossBattleEnd, std::move(req),
                                                                std::move(fold), std::move(onError));
}

void ZevHttpWrapper::ZevLegionResearch(int32_t researchType, const Text& techType,
                                       std::function<void(const Ref<ZevLegionResearchResp>&)> onFinished,
                                       Action onError)
{
    ZevHttpWrapper& facade = *this;
    auto req = MakeRef<ZevLegionResearchReq>();
    req->researchType = researchType;
    req->techType = techType;
    std::function<void(ZevHttpWrapper&, const Ref<ZevLegionResearchResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLegionResearchResp>& reply)
    {
        if (reply)
            FoldResearch(f, reply);
        Answer(onFinished, reply);
    };
    Send<ZevLegionResearchReq, ZevLegionResearchResp>(facade, Requests::LegionResearch, std::move(req), std::move(fold),
                                                      std::move(onError));
}

// The request nests an ordinary single research and adds a count. `count` is sent as given, so the
// ten in the name is the caller's choice and not a limit kept here.
void ZevLegionResearchten(ZevHttpWrapper& facade, int32_t researchType, const Text& techType, int32_t count,
                          SocialReply<ZevListLegionResearchResp> onFinished, SocialError onError)
{
    auto one = MakeRef<ZevLegionResearchReq>();
    one->researchType = researchType;
    one->techType = techType;
    auto req = MakeRef<ZevLegionResearchtenReq>();
    req->req = one;
    req->techcount = count;
    std::function<void(ZevHttpWrapper&, const Ref<ZevListLegionResearchResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevListLegionResearchResp>& reply)
    {
        // The reply has one tech and one stack for the whole batch, so each is folded once as the
        // resulting state, whatever the count was.
        if (reply)
            FoldResearch(f, reply);
        Answer(onFinished, reply);
    };
    Send<ZevLegionResearchtenReq, ZevListLegionResearchResp>(facade, Requests::LegionResearchten, std::move(req),
                                                             std::move(fold), std::move(onError));
}

// Returns a reference into the cache, not a snapshot: it must not outlive the cache, and a
// research reply folded later can change what it shows.
const List<Ref<LegionTechInfo>>& ZevcheckLegionTechInfoList(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->ZevcheckLegionTechInfoList();
}

// The vector belongs to the caller, so techs appended later don't disturb a loop over it. Its
// elements are still shared references, not deep copies.
std::vector<Ref<LegionTechInfo>> ZevcheckLegionTechInfos(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->ZevcheckLegionTechInfo();
}

// Answers from the facade's friend list when it has entries, otherwise requests the list, stores
// it and answers from the stored field.
void ZevGetFriends(ZevHttpWrapper& facade, SocialListReply<ZevFriendRecord> getResp)
{
    // An empty list counts as not loaded, so for a player without friends each call sends a
    // request. The null test has to come before Count().
    if (!FacadeFields(facade).friends.IsNull() && FacadeFields(facade).friends.Count() > 0)
    {
        // This answer runs inside the call, before ZevGetFriends returns, while a loaded one comes
        // later. Callers must have whatever the callback uses ready before calling.
        Answer(getResp, FacadeFields(facade).friends);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevInitFriendResp>&)> fold =
        [getResp = std::move(getResp)](ZevHttpWrapper& f, const Ref<ZevInitFriendResp>& reply)
    {
        // A null reply or a null list leaves the held friends untouched instead of wiping them.
        if (reply && !reply->friends.IsNull())
            FacadeFields(f).friends = reply->friends;
        Answer(getResp, FacadeFields(f).friends);
    };
    Send<ServerAccept, ZevInitFriendResp>(facade, Requests::CheckFriends, MakeRef<ServerAccept>(), std::move(fold),
                                          nullptr);
}

void ZevBlockPlayer(ZevHttpWrapper& facade, const Text& playerId, const Text& serverId,
                    SocialReply<ZevBlockPlayerResp> onFinished, SocialError onError)
{
    Block(facade, Requests::BlockPlayer, playerId, serverId, std::move(onFinished), std::move(onError));
}

void ZevUnBlockPlayer(ZevHttpWrapper& facade, const Text& playerId, const Text& serverId,
                      SocialReply<ZevBlockPlayerResp> onFinished, SocialError onError)
{
    Block(facade, Requests::UnBlockPlayer, playerId, serverId, std::move(onFinished), std::move(onError));
}

// Merges the reply into the mail cache, then lists from the whole cache. A reply with only one
// changed mail, or none, still gives the full visible list.
void ZevgetMailList(ZevHttpWrapper& facade, SocialReply<ZevPlayerMailInfo> onFinished, SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevPlayerMailInfo>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevPlayerMailInfo>& reply)
    {
        if (reply)
            FacadeState(f).mailCache->ZevUpdateMails(reply->mails);
        // Read when the reply arrives, not when the request is made, so a level gained in between
        // counts. The player record must exist by then, as it is dereferenced without a test.
        const ZevPlayerInfo& player = *FacadeState(f).playerInfo;
        // A separate record holds the filtered list, so hidden mails are left out of the answer
        // without being taken from the cache or the reply.
        auto listed = MakeRef<ZevPlayerMailInfo>();
        listed->mails = FacadeState(f).mailCache->ZevFindMails([&player](const Ref<ZevPlayerMailDetail>& mail)
                                                               { return mail && IsMailVisible(player, *mail); });
        Answer(onFinished, listed);
    };
    Send<ServerAccept, ZevPlayerMailInfo>(facade, Requests::RefreshMail, MakeRef<ServerAccept>(), std::move(fold),
                                          std::move(onError));
}

// The callback has no argument and also runs on a null reply, so it says that the request ended,
// not that the mail's status changed.
void ZevreadMail(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId, std::function<void()> onFinished,
                 SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevPlayerMailDetail>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevPlayerMailDetail>& reply)
    {
        MergeMail(f, reply);
        Answer(onFinished);
    };
    Send<ZevMailReq, ZevPlayerMailDetail>(facade, Requests::ReadMail, MailKey(isPersonal, mailId), std::move(fold),
                                          std::move(onError));
}

void ZevclickMailAttachement(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId,
                             std::function<void(int32_t)> onFinished, SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevClickMailAttachementResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevClickMailAttachementResp>& reply)
    {
        // The callback takes a plain number, so a null reply is reported as Status_Fail. The early
        // return also keeps FoldRewards from dereferencing null.
        if (!reply)
        {
            Answer(onFinished, ZevClickMailAttachementResp::Status_Fail);
            return;
        }
        FoldRewards(FacadeState(f), *reply);
        MergeMail(f, reply->mail);
        Answer(onFinished, reply->status);
    };
    Send<ZevMailReq, ZevClickMailAttachementResp>(facade, Requests::ClickMailAttachement, MailKey(isPersonal, mailId),
                                                  std::move(fold), std::move(onError));
}

void ZevgetAllMailItem(ZevHttpWrapper& facade, Ref<ZevAllMailReq> req, SocialListReply<ZevMailResult> onFinished,
                       SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevGetAllMailItemResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevGetAllMailItemResp>& reply)
    {
        if (!reply)
        {
            // Gives the callback an empty list it can walk, since there is no reply to take one
            // from.
            Answer(onFinished, List<Ref<ZevMailResult>>::New());
            return;
        }
        FoldRewards(FacadeState(f), *reply);
        // The list and its entries are each tested for null, because `result->mail` would
        // dereference a null entry. A null mail inside a result is left to MergeMail.
        if (!reply->result.IsNull())
            for (const Ref<ZevMailResult>& result : reply->result)
                if (result)
                    MergeMail(f, result->mail);
        Answer(onFinished, reply->result);
    };
    Send<ZevAllMailReq, ZevGetAllMailItemResp>(facade, Requests::GetAllMailAttachement, std::move(req), std::move(fold),
                                               std::move(onError));
}

// The cached mail is not erased here. It leaves the list because the reply brings it back with a
// hidden status, which the merge stores; after a null reply it stays as it was.
void ZevdeleteOneMail(ZevHttpWrapper& facade, bool isPersonal, int64_t mailId,
                      SocialReply<ZevPlayerMailDetail> onFinished, SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevPlayerMailDetail>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevPlayerMailDetail>& reply)
    {
        MergeMail(f, reply);
        Answer(onFinished, reply);
    };
    Send<ZevMailReq, ZevPlayerMailDetail>(facade, Requests::DeleteMail, MailKey(isPersonal, mailId), std::move(fold),
                                          std::move(onError));
}

void ZevdeleteAllMail(ZevHttpWrapper& facade, Ref<ZevAllMailReq> req, SocialListReply<ZevPlayerMailDetail> onFinished,
                      SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevListPlayerMail>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevListPlayerMail>& reply)
    {
        // A missing reply and a missing list both become an empty list, so neither the loop below
        // nor the callback needs a null test.
        const List<Ref<ZevPlayerMailDetail>> mails =
            reply && !reply->listMail.IsNull() ? reply->listMail : List<Ref<ZevPlayerMailDetail>>::New();
        for (const Ref<ZevPlayerMailDetail>& mail : mails)
            MergeMail(f, mail);
        Answer(onFinished, mails);
    };
    Send<ZevAllMailReq, ZevListPlayerMail>(facade, Requests::DeleteAllMail, std::move(req), std::move(fold),
                                           std::move(onError));
}

// The reply is not stored here; a caller that wants to keep the chat lines has to do so in its
// callback.
void ZevsyncChatInfo(ZevHttpWrapper& facade, Ref<ZevSysChatReq> request, SocialReply<ZevChatInfo> onFinished,
                     SocialError onError)
{
    PassThrough<ZevSysChatReq, ZevChatInfo>(facade, Requests::SyncChatInfo, std::move(request), std::move(onFinished),
                                            std::move(onError));
}

// Uses the same request and reply types as ZevdoNewChat, but has no fold and so doesn't set the
// facade's server time from the reply.
void ZevdoChat(ZevHttpWrapper& facade, Ref<ZevDoChatReq> req, SocialReply<ZevChatInfo> onFinished, SocialError onError)
{
    PassThrough<ZevDoChatReq, ZevChatInfo>(facade, Requests::DoChat, std::move(req), std::move(onFinished),
                                           std::move(onError));
}

void ZevsyncMainChatInfo(ZevHttpWrapper& facade, bool requireOne, SocialListReply<ZevMainChatDetail> onFinished,
                         SocialError onError)
{
    auto req = MakeRef<ZevMainChatReq>();
    req->requireOne = requireOne;
    // Nothing is cached here. The fold exists because the callback wants the bare list and not the
    // reply around it, which PassThrough would hand over; a missing list becomes an empty one.
    std::function<void(ZevHttpWrapper&, const Ref<ZevMainChatInfo>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevMainChatInfo>& reply) {
            Answer(onFinished,
                   reply && !reply->detailList.IsNull() ? reply->detailList : List<Ref<ZevMainChatDetail>>::New());
        };
    Send<ZevMainChatReq, ZevMainChatInfo>(facade, Requests::SyncMainChatInfo, std::move(req), std::move(fold),
                                          std::move(onError));
}

void ZevdoNewChat(ZevHttpWrapper& facade, Ref<ZevDoChatReq> req, SocialReply<ZevChatInfo> onFinished,
                  SocialError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevChatInfo>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevChatInfo>& reply)
    {
        // The time is set before the callback runs, so code there that asks the facade for the
        // server time gets this reply's value. A null reply leaves the old time in place.
        if (reply)
            f.SetZevServerTime(reply->serverTime);
        Answer(onFinished, reply);
    };
    Send<ZevDoChatReq, ZevChatInfo>(facade, Requests::DoNewChat, std::move(req), std::move(fold), std::move(onError));
}

void ZevGetChatInitInfo(ZevHttpWrapper& facade, SocialReply<ZevChatInitInfo> onFinished, SocialError onError)
{
    PassThrough(facade, Requests::ChatInitInfo, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevSysSingleChat(ZevHttpWrapper& facade, Ref<ZevSysSingleChatReq> req, SocialReply<ZevChatInfo> onFinished,
                      SocialError onError)
{
    PassThrough(facade, Requests::SysSingleChat, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevDoSingleChat(ZevHttpWrapper& facade, Ref<ZevSingleChatReq> req, SocialReply<ZevChatInfo> onFinished,
                     SocialError onError)
{
    PassThrough(facade, Requests::DoSingleChat, std::move(req), std::move(onFinished), std::move(onError));
}

// Only sends the request: the held friend list is not changed here, and ZevGetFriends keeps
// answering from that list while it has entries.
void ZevSingleApply(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevSingleApplyResp> onFinished,
                    SocialError onError)
{
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = playerId;
    PassThrough(facade, Requests::SingleApply, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
