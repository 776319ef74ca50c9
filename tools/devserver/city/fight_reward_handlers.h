#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// Refusals of "GetFightReward" (0 grants).
inline constexpr int32_t FightRewardNoSuchStep = 1;
inline constexpr int32_t FightRewardClaimed = 2;
inline constexpr int32_t FightRewardTooWeak = 3;

/// The fight-power rewards ("GetFightReward"): a step is granted once when the player's team fight (his five
/// strongest generals' fight) reaches it; the gold goes onto his stored state, the claim into the database.
void RegisterFightRewardHandlers(HandlerTable& table);
/// The main data's fight reward steps, each marked received as the stored claims say.
[[nodiscard]] Result<void> AddFightRewardMainData(Database& database, int64_t accountId, const std::string& zone,
                                                  const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
