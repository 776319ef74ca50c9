#pragma once

// The cross-server PVP screens' requests through the facade. Main thread only. Replies go to the caller unchanged;
// the purchases fold the player record first.

#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevBattleResp;
struct ZevCrossFormationPB;
struct ZevCrossFormationResp;
struct ZevCrossPvpBuyResp;
struct ZevCrossPvpRewardResp;
struct ZevInitCrossPvpInfo;
struct ZevSelectCrossPvpOppResp;

using CrossPvpAction = std::function<void()>;
template <class T> using CrossPvpAnswer = std::function<void(const Ref<T>&)>;

/// The season's state and the player's formations.
void ZevInitCrossPvp(ZevHttpWrapper& facade, CrossPvpAnswer<ZevInitCrossPvpInfo> onFinished, CrossPvpAction onError);
/// A new opponent for the player.
void ZevSelectCrossPvpOpp(ZevHttpWrapper& facade, CrossPvpAnswer<ZevSelectCrossPvpOppResp> onFinished,
                          CrossPvpAction onError);
/// The opponent of a lost fight's record, by its time stamp; never replayed.
void ZevGetRevengeCrossPvpOpp(ZevHttpWrapper& facade, int64_t time, CrossPvpAnswer<ZevSelectCrossPvpOppResp> onFinished,
                              CrossPvpAction onError);
void ZevChangeCrossFormation(ZevHttpWrapper& facade, Ref<ZevCrossFormationPB> req,
                             CrossPvpAnswer<ZevCrossFormationResp> onFinished, CrossPvpAction onError);
void ZevStartCrossPvpBattle(ZevHttpWrapper& facade, Ref<ZevCrossFormationPB> req,
                            CrossPvpAnswer<ZevBattleResp> onFinished, CrossPvpAction onError);
void ZevCheckCrossPvpReward(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpRewardResp> onFinished,
                            CrossPvpAction onError);
/// The reply's player record is folded whatever its status, then the caller hears the reply.
void ZevCrossPvpBuyCount(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpBuyResp> onFinished, CrossPvpAction onError);
/// As `ZevCrossPvpBuyCount`, for the fight cool-down.
void ZevCrossPvpResetCD(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpBuyResp> onFinished, CrossPvpAction onError);
} // namespace zev
