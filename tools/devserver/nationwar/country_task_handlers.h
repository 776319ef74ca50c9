#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string_view>

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerScope;

/// The country tasks and the fight records of the live nation war, on the war store (tables country_task_claims,
/// country_war_fights, country_war_moves):
/// - "initCountryTask": the task "countrytask_kill" of the player's country, running to the next midnight of
///   the request's clock (UTC); the country's vitality is the sum over its players (50 per won
///   fight), country chests at 100/200/300, the player's own chests at 50 and 100.
/// - "getCountryTaskReward", "getCountryTaskPersonalReward": status 0 once per reached chest (its items into the
///   stock), 4 otherwise.
/// - "initCWDailyTask": three tasks counted from the player's marches, fights and won fights (one each), chests at
///   vitality 20/50/100; "getCWDailyTaskReward" pays a finished task once (with 10 gold), status 1 otherwise;
///   "getCWDailyBoxReward" as the country chests.
/// - "CountryWarFightRecord": the player's stored fights, newest first; "CountryWarOpenFightBox": every held fight
///   box opened at once, one reward each (none held: no rewards).
/// These replies' envelopes carry `countryTask` with the hints of both task windows.
void RegisterCountryTaskHandlers(HandlerTable& table);

/// Kept by the war map's handlers: a march started, a fight fought.
[[nodiscard]] Result<void> RecordCountryWarMove(Database& db, const PlayerScope& p);
[[nodiscard]] Result<void> RecordCountryWarFight(Database& db, const PlayerScope& p, bool isWin, std::string_view enemy,
                                                 int64_t nowMs);
} // namespace zev::devserver
