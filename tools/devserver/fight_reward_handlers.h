#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// Refusals of "GetFightReward" (0 grants).
inline constexpr int32_t FightRewardNoSuchStep = 1;
inline constexpr int32_t FightRewardClaimed = 2;
inline constexpr int32_t FightRewardTooWeak = 3;

/// The fight-power rewards ("GetFightReward"): a step is granted once when the player's team fight (his five
/// strongest generals' fight) reaches it; the gold goes onto his stored state, the claim into the database.
void RegisterFightRewardHandlers(HandlerTable& table);
} // namespace zev::devserver
