#pragma once

// The arena, the rankings, the event rank rewards and the melee formation list through the facade. Main thread
// only. The king mode is in king_api.h.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevCheckRewardResp;
struct ZevFormation;
struct ZevHurtRecord;
struct ZevMeleePVPWuJiangEx;
struct ZevPVPBattleEndResp;
struct ZevPVPFightRecordResp;
struct ZevPVPInfo;
struct ZevPVPLadderResp;
struct ZevPVPOppResp;
struct ZevRankPlayerDetailResp;
struct ZevRankResp;
struct ZevSingleRankResp;
struct ZevWangZheRankPlayerInfo;
struct ZevWorshipResp;
struct ZevWuJiang;
struct WuJiangBase;
template <class T> struct FormationResp;

using PvpAction = std::function<void()>;
template <class T> using PvpAnswer = std::function<void(const Ref<T>&)>;

// Arena.

/// Answers the cached arena record, the same object every time, after copying the reply into it.
void ZevGetPVPInfo(ZevHttpWrapper& facade, PvpAnswer<ZevPVPInfo> onFinished, PvpAction onError);
void ZevInitPVPLadder(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPLadderResp> onFinished, PvpAction onError);
void ZevInitPVPFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                           PvpAction onError);
void ZevInitCrossPVPFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                                PvpAction onError);
void ZevInitWangZheFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                               PvpAction onError);
void ZevgetWorshipReward(ZevHttpWrapper& facade, const Text& num, PvpAnswer<ZevWorshipResp> onFinished,
                         PvpAction onError);
void ZevCheckOpponent(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPOppResp> onFinished, PvpAction onError);
/// A refusal comes back as false with the player and arena records still copied.
void ZevBuyPvpCount(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError);
void ZevPVPResetCD(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError);
/// Player, arena record, the rank mail merged by (personal flag, id); the next main load answers from the caches.
void ZevPVPBattleEnd(ZevHttpWrapper& facade, const Text& oppId, const Text& oppName, bool isWin,
                     Ref<ZevHurtRecord> hurtRecord, PvpAnswer<ZevPVPBattleEndResp> onFinished, PvpAction onError);
/// The defence formation, with the boss of the main formation; an empty reply leaves the cached one.
void ZevPVPChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, const List<Text>& wiseSkillIds,
                           PvpAction onFinished, PvpAction onError);
/// The arena defence formation; null until arena information was received.
[[nodiscard]] Ref<ZevFormation> PVPBattleFormation(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevCheckRewardResp> ZevGetPVPReward(const ZevHttpWrapper& facade);

// Rankings.

void ZevLoadLadder(ZevHttpWrapper& facade, int32_t type, int32_t count, PvpAnswer<ZevRankResp> onFinished,
                   PvpAction onError);
void ZevRankPlayerDetail(ZevHttpWrapper& facade, int32_t rankType, const Text& playerId,
                         PvpAnswer<ZevRankPlayerDetailResp> onFinished, PvpAction onError);
void ZevWangZheRankPlayerDetail(ZevHttpWrapper& facade, const Text& playerId,
                                PvpAnswer<ZevWangZheRankPlayerInfo> onFinished, PvpAction onError);
/// A ranking under the request name the caller gives.
void ZevReqRank(ZevHttpWrapper& facade, const Text& url, int32_t count, PvpAnswer<ZevSingleRankResp> onFinished,
                PvpAction onError);

/// Rank rewards of the roulette (1), limited-general (2) and dice (3) events are answered at once from a
/// non-empty cached list; otherwise the server is asked and, for those three, its list becomes the cache's.
/// Any other type is passed through. The rank is always the cached event state's. No error callback: on an
/// error the caller is not called back.
void ZevCheckRankReward(ZevHttpWrapper& facade, int32_t rankRewardType, PvpAnswer<ZevCheckRewardResp> onFinished);

// Melee.

/// The melee formation screen's data from the caches, answered inside the call: every owned general, with the
/// fight and rates of the same-named general of `wuJs` when there is one; those meeting the restriction first,
/// then higher fight. `onError` is not used.
void ZevMeleePVPFormation(ZevHttpWrapper& facade, const List<Ref<ZevWuJiang>>& wuJs, const Ref<ZevFormation>& formation,
                          const std::function<bool(const Ref<WuJiangBase>&)>& isLimit,
                          PvpAnswer<FormationResp<ZevMeleePVPWuJiangEx>> onFinished, PvpAction onError);
} // namespace zev
