#pragma once

// The king mode through the facade: three formations, best-of-three battles, its rank and purchases. Main thread
// only.

#include "api/modes/pvp_api.h"

namespace zev
{
struct ZevSelectWangZheOppResp;
struct ZevWangZheBattleEndResp;
struct ZevWangZheBattleResp;
struct ZevWangZhePB;

// The client caches the formations it sent, not what the server answers.

/// Stores the sent formations only on `success`.
void ZevwangzheChangeFormation(ZevHttpWrapper& facade, const List<Ref<ZevFormation>>& formations,
                               std::function<void(bool)> onFinished, PvpAction onError);
void ZevLoadWangZheRank(ZevHttpWrapper& facade, std::function<void(int32_t)> onFinished, PvpAction onError);
void ZevBuyWangZheCount(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError);
void ZevWangZheResetCD(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError);
/// Sends the formations only when `changed`, an empty list otherwise; stores them only when `changed`.
void ZevLoadOpp(ZevHttpWrapper& facade, const List<Ref<ZevFormation>>& formations, bool changed,
                PvpAnswer<ZevSelectWangZheOppResp> onFinished, PvpAction onError);
/// The same sending rule as ZevLoadOpp; the king cache is left alone.
void ZevStartWangZheBattle(ZevHttpWrapper& facade, const Text& oppId, const List<Ref<ZevFormation>>& formations,
                           bool changed, PvpAnswer<ZevWangZheBattleResp> onFinished, PvpAction onError);
/// Only the king record's state changes; formations and rewards stay.
void ZevWangZheBattleEnd(ZevHttpWrapper& facade, const Text& oppId, int32_t winCount, int32_t loseCount,
                         const List<Ref<ZevHurtRecord>>& hurtRecords, PvpAnswer<ZevWangZheBattleEndResp> onFinished,
                         PvpAction onError);
[[nodiscard]] Ref<ZevCheckRewardResp> ZevGetWangZheReward(const ZevHttpWrapper& facade);
/// A copy of the king record that the caller may change freely.
[[nodiscard]] Ref<ZevWangZhePB> ZevGetWangZheInfo(const ZevHttpWrapper& facade);
[[nodiscard]] float ZevWangZheNextFightTime(const ZevHttpWrapper& facade);

} // namespace zev
