#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// "InitLegionWar", "LegionWarRegister", "LegionWarChangeFormation" and "LegionWarRank" on the caller's legion's
/// stored season and its members' stored lane teams; a matched legion's opponent holds one stand-in team per lane. A
/// season starts at its first request; its steps follow the request's clock. A legion
/// registered when preparation begins is matched with a stand-in legion.
void RegisterLegionWarHandlers(HandlerTable& table);

/// Test hook: puts the legion's season (started if need be) in that step of its current round, ending `leaveMs`
/// after `now`; a registered legion entering preparation or the fights is matched.
[[nodiscard]] Result<void> SetLegionWarStep(Database& database, std::string_view zone, int32_t legionId,
                                            int32_t step, int64_t now, int64_t leaveMs);

/// What the fight step reads of a legion's season: its current round and step (run up to now), and the scores.
struct LegionWarSeasonState
{
    int32_t round = 1;
    int32_t step = 0;
    bool matched = false;
    int32_t score = 0;
    int32_t enemyScore = 0;
    int64_t roundStartMs = 0; ///< when the current round's registration began
};

/// One stored lane team of a member: its generals in slot order, the first naming it.
struct LegionWarTeamRow
{
    int64_t accountId = 0;
    int32_t pos = 0;
    std::vector<std::string> generals;
    std::vector<std::string> skills;
};

/// The matched legion's stand-in opponent: one team per lane of these five generals, owned by "standin" + lane.
struct LegionWarStandIn
{
    static constexpr const char* Zone = "s0";
    static constexpr const char* Name = "Stand-in Legion";
    static constexpr const char* Generals[] = {"wujiang_caocao", "wujiang_simayi", "wujiang_guojia", "wujiang_dianwei",
                                               "wujiang_xuchu"};
};

[[nodiscard]] Result<LegionWarSeasonState> LegionWarSeasonNow(Database& database, const std::string& zone,
                                                              int32_t legionId, int64_t now);
/// Adds to both sides' scores of the legion's current round.
[[nodiscard]] Result<void> AddLegionWarScores(Database& database, const std::string& zone, int32_t legionId,
                                              int32_t mine, int32_t enemy);
[[nodiscard]] Result<std::vector<LegionWarTeamRow>> LegionWarTeams(Database& database, const std::string& zone,
                                                                   int32_t legionId);
} // namespace zev::devserver
