#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zev::devserver
{
class HandlerTable;

/// The fight box a won nation-war battle hands out, and what opening one gives: tokens of a general the actor table
/// holds, which the client names by him.
inline constexpr std::string_view FightBoxId = "box_countrywar_fight";
inline constexpr std::string_view FightBoxRewardId = "jiangling_wujiang_guanyu";

/// The live nation war on three stored cities (table nation_war_cities) and one war team of the player (table
/// nation_war_teams): the five silent refreshes, "CountryWarCityDetail", "CountryWarStartBattle",
/// "CountryWarAttack" and the two battle ends (a won fight takes the city for the player's country and every
/// fight grants a fight box), "CountryWarStartPersonEvent" and "CountryWarFastRevive" (the team's
/// force back for 10 gold).
///
/// "InitCountryWar" and "CountryWarRefresh" answer from the stored war: eight cities, the player's country, his
/// five war teams "0" to "4" (team 0 holds his first five generals), his army tokens (at most 5, one more per
/// 60 s of the request's clock), his personal event and two world events.
///
/// "CountryWarMove" sends a standing team to a neighbouring city for 30 s of that clock (table country_war_marches);
/// its refreshes show it on the road until then and standing in that city after.
/// "CountryWarShowDefender" lists the player's teams standing in the city and the computer garrison of a city his
/// country does not hold (teams without a player id); "CountryWarShowEnemy" that garrison. "CountryWarStartBattle"
/// spends an army token and answers the level "level_pvp.json" of `levelFolder`, or status 2 without a token;
/// "CountryWarAttack" spends one too and resolves the fight at once (status 0 won, 1 lost, 5 without a token).
void RegisterNationWarHandlers(HandlerTable& table, std::filesystem::path levelFolder = {});

class Database;

/// Test hook: the player's personal event on the road between two cities, for `leaveMs` from `nowMs` on.
[[nodiscard]] Result<void> SetCountryWarPersonEvent(Database& db, int64_t accountId, const std::string& zone,
                                                    int32_t eventId, int32_t city1, int32_t city2, int64_t nowMs,
                                                    int64_t leaveMs);
/// The player's personal event holds his war team `team` in an encounter: the team answers status 4 while the event
/// lasts, until it is fought out or given up.
[[nodiscard]] Result<void> HoldCountryWarTeam(Database& db, int64_t accountId, const std::string& zone,
                                              const std::string& team);
/// Test hook: the zone's war is over (its refreshes answer `timeStatus` 1).
[[nodiscard]] Result<void> EndCountryWar(Database& db, const std::string& zone);
} // namespace zev::devserver
