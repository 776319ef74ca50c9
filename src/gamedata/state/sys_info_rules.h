#pragma once

#include "core/ref.h"

#include <cstdint>

namespace zev
{
class PlayerState;
struct BuyCountLimit;
struct ZevBuyCount;
struct ZevPassReward;
struct ZevVIPLevelInfo;

/// The kinds of the rule record's purchase steps that the descendants use.
enum class EBuyTypes : int32_t
{
    ChildPos = 0,
    ApprenticePos = 1,
    ChildTrain = 2,
};

// The rule record's questions about the player: they read the state's rule record and its player's level
// and VIP level. An empty record (or none) answers none, 0 or false; nothing here fails.

/// The stage-clear reward whose stage is the next one of that difficulty; none when none is listed.
[[nodiscard]] Ref<ZevPassReward> NextPassReward(const PlayerState& state);
[[nodiscard]] Ref<ZevPassReward> NextHardPassReward(const PlayerState& state);
[[nodiscard]] Ref<ZevPassReward> NextHellPassReward(const PlayerState& state);
[[nodiscard]] bool PassRewardAllReceived(const PlayerState& state);
[[nodiscard]] bool PassHardRewardAllReceived(const PlayerState& state);
[[nodiscard]] bool PassHellRewardAllReceived(const PlayerState& state);

/// The purchase counts, respectively the settings, of the player's VIP level.
[[nodiscard]] Ref<ZevBuyCount> CurrentVIPBuyCount(const PlayerState& state);
[[nodiscard]] Ref<ZevVIPLevelInfo> CurrentVIPLevelInfo(const PlayerState& state);

/// The step allows the purchase at `n` (its count at least `n`) and the player's VIP level reaches it.
[[nodiscard]] bool IsAdatpeForBuyCount(const PlayerState& state, const BuyCountLimit& step, int32_t n);
/// The purchase steps of that kind that allow `buyCount`: a step's count at least `buyCount` and its VIP level
/// reached.
[[nodiscard]] int32_t GetTodayCanBuyCount(const PlayerState& state, int32_t type, int32_t buyCount);
/// The gold of those steps together.
[[nodiscard]] int32_t GetTodayBuyCountMaxNeedGold(const PlayerState& state, int32_t type, int32_t buyCount);
/// The gold of the step of exactly that count, when its VIP level is reached; 0 otherwise.
[[nodiscard]] int32_t GetTodayBuyCountOnceGold(const PlayerState& state, int32_t type, int32_t buyCount);
/// True when no step of that kind reaches `buyCount`, whatever the VIP level.
[[nodiscard]] bool IsTodayBuyAllCount(const PlayerState& state, int32_t type, int32_t buyCount);
/// Whether the player's level reaches the step of exactly that count; a refusal shows the toast
/// "Descendant_levelNotEnough". No such step answers false without a toast.
[[nodiscard]] bool CheckBuyCountLevelLimit(const PlayerState& state, int32_t type, int32_t buyCount);
} // namespace zev
