#pragma once

// The conquest mode (its configuration, visits, random events and battle end) and the escort mode (loading,
// starting, collecting, robbing and the rob records) through the facade, with the reads of the cached escort
// state. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct KillWuJiangItem;
struct ZevBattleEndResp;
struct ZevConquerConfigInfo;
struct ZevFormation;
struct ZevHuBaoBattleEndResp;
struct ZevHuBaoResp;
struct ZevHuBaoRewardResp;
struct ZevHuBaoSearchResp;
struct ZevHuSongItem;
struct ZevInitConquerLookFor;
struct ZevRespLingDiLookForReward;
struct ZevRespRandomEventQuestion;
struct ZevRespRandomEventReward;
struct ZevRobRecordResp;
struct ZevStartHuSongReq;
struct ZevZlzyAttribute;
struct ZevrespTianziLookFor;

template <class T> using ConquestReply = std::function<void(const Ref<T>&)>;
using ConquestError = std::function<void()>;

// Conquest. The battle end, the configuration and the attributes take no error callback: an error shows only
// its alert.

/// Details, generals, items, the main formation and the kill counts (a general without a cached detail is
/// skipped); the callback gets the battle result only. The player record and the main-data flag stay.
/// `onError`, when given, runs after the facade has shown a failure (none keeps the alert-only form).
void ZevDoConquerBattleEnd(ZevHttpWrapper& facade, bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                           int32_t alivePlayerCnt, const List<Ref<KillWuJiangItem>>& killItems, int32_t duaration,
                           ConquestReply<ZevBattleEndResp> onFinished, ConquestError onError = nullptr);
/// Fetched once, then answered inside the call with the cached object for the facade's life (per player).
/// An empty reply calls nothing.
void ZevGetConquerConfigInfo(ZevHttpWrapper& facade, ConquestReply<ZevConquerConfigInfo> onFinish);
/// An empty reply calls nothing.
void ZevGetZlzyAttribute(ZevHttpWrapper& facade, ConquestReply<ZevZlzyAttribute> onFinished);
void ZevConquerGoldLookFor(ZevHttpWrapper& facade, ConquestReply<ZevrespTianziLookFor> onFinished,
                           ConquestError onError);
void ZevGetSilverLookForReward(ZevHttpWrapper& facade, ConquestReply<ZevRespLingDiLookForReward> onFinished,
                               ConquestError onError);
void ZevGetRandomEventQuestionReward(ZevHttpWrapper& facade, int32_t posID, int32_t questionID, int32_t type,
                                     int32_t answerID, ConquestReply<ZevRespRandomEventQuestion> onFinished,
                                     ConquestError onError);
void ZevGetConquerLookForResp(ZevHttpWrapper& facade, ConquestReply<ZevInitConquerLookFor> onFinished,
                              ConquestError onError);
void ZevGetRandomEventReward(ZevHttpWrapper& facade, int32_t posID, int32_t type,
                             ConquestReply<ZevRespRandomEventReward> onFinished, ConquestError onError);

// Escort.

/// Copied into the cached escort record, which the callback gets.
void ZevLoadHuBao(ZevHttpWrapper& facade, ConquestReply<ZevHuBaoResp> onFinished, ConquestError onError);
/// A refusal (`success` false) changes nothing and calls nothing back; otherwise the slot is merged by `pos`.
void ZevStartHuSong(ZevHttpWrapper& facade, Ref<ZevStartHuSongReq> req, std::function<void(bool)> onFinished,
                    ConquestError onError);
void ZevGetHuBaoReward(ZevHttpWrapper& facade, int32_t pos, ConquestReply<ZevHuBaoRewardResp> onFinished,
                       ConquestError onError);
void ZevHuBaoSearch(ZevHttpWrapper& facade, const Text& playerId, ConquestReply<ZevHuBaoSearchResp> onFinished,
                    ConquestError onError);
/// Marks the main data current.
void ZevHuBaoBattleEnd(ZevHttpWrapper& facade, const Text& playerId, bool isWin,
                       ConquestReply<ZevHuBaoBattleEndResp> onFinished, ConquestError onError);
/// Marks the main data current.
void ZevGetRobRecords(ZevHttpWrapper& facade, int32_t count, ConquestReply<ZevRobRecordResp> onFinished,
                      ConquestError onError);

[[nodiscard]] const Ref<ZevHuBaoResp>& ZevGetHuBaoResp(const ZevHttpWrapper& facade);
[[nodiscard]] const List<Ref<ZevHuSongItem>>& ZevGetHuSongItems(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevFormation> ZevHuBaoFormation(const ZevHttpWrapper& facade);
/// Whether a slot under way (status other than 0) carries the general.
[[nodiscard]] bool ZevHuBaoWuJiangExist(const ZevHttpWrapper& facade, const Text& wuJiangName);
/// The strategist skills of every cached slot's formation, in slot order, duplicates kept.
[[nodiscard]] List<Text> ZevGetHubaoItemsWiseskillIds(const ZevHttpWrapper& facade);
} // namespace zev
