#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zev::devserver
{
class Database;
class HandlerTable;

/// A legion's guild-war season: eight rounds, each a day of registration, of preparation and of fights.
struct LegionWarRules
{
    static constexpr int32_t Rounds = 8;
    static constexpr int64_t StepMs = 24LL * 3600 * 1000;
    static constexpr int32_t GeneralsPerTeam = 5;
    static constexpr int32_t SkillsPerTeam = 3;
};

/// "InitLegionWar", "LegionWarRegister", "LegionWarChangeFormation", "LegionWarGetBattleTeam", "LegionWarRank" and
/// "LegionWarFightRecord" on the caller's legion's stored season and its members' stored lane teams, in place of any
/// earlier answers; a matched legion's opponent holds one stand-in team per lane. A season
/// starts at its first request; its steps follow `clock` (milliseconds; the system clock when empty). A legion
/// registered when preparation begins is matched with a stand-in legion.
void RegisterLegionWarHandlers(HandlerTable& table, std::function<int64_t()> clock = {});

/// Test hook: puts the legion's season (started if need be) in that step of its current round, ending `leaveMs`
/// after `now`; a registered legion entering preparation or the fights is matched.
[[nodiscard]] Result<void> SetLegionWarStep(Database& database, std::string_view zone, int32_t legionId,
                                            int32_t step, int64_t now, int64_t leaveMs);
} // namespace zev::devserver
