#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zev::devserver
{
class Database;
class HandlerTable;

/// The fights of the guild war's third step.
struct LegionWarFightRules
{
    /// How long a started fight holds the enemy team for its attacker.
    static constexpr int64_t LockMs = 60'000;
    static constexpr int64_t GeneralLife = 10'000;
    /// Score of a won fight, and expected reward per kill and per surviving general.
    static constexpr int32_t WinScore = 3;
    static constexpr int32_t RewardPerKill = 100;
    static constexpr int32_t RewardPerSurvivor = 10;
};

/// "LegionWarGetBattleTeam" (both legions' teams with their generals' life),
/// "StartLegionWar" (1 no opponent or no such team, 2 held by another attacker, 3 own team fallen, 4 outside the
/// fights; success holds the enemy team for its attacker and answers the level folder's "level_pvp.json"),
/// "LegionWarBattleEnd" (applies both sides' losses and deaths, scores, records the fight), "RefreshLegionDetail",
/// "LegionWarReward" and "LegionWarFightRecord" (with both sides' generals), on the request's clock.
void RegisterLegionWarFightHandlers(HandlerTable& table, std::filesystem::path levelFolder);

/// Test hook: another attacker (shown as `attackerName`) holds the opponent's team of the lane until `now` +
/// `ms`.
[[nodiscard]] Result<void> LockLegionWarTeam(Database& database, std::string_view zone, int32_t legionId, int32_t lane,
                                             const std::string& attackerName, int64_t now, int64_t ms);
} // namespace zev::devserver
