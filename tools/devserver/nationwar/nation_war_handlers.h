#pragma once

#include <string_view>

namespace zev::devserver
{
class HandlerTable;

/// The fight box a won nation-war battle hands out, and what opening one gives.
inline constexpr std::string_view FightBoxId = "box_countrywar_fight";
inline constexpr std::string_view FightBoxRewardId = "jiangling_box";

/// The live nation war on three stored cities (table nation_war_cities) and one war team of the player (table
/// nation_war_teams): the five silent refreshes, "CountryWarCityDetail", "CountryWarStartBattle",
/// "CountryWarAttack" and the two battle ends (a won fight takes the city for the player's country and every
/// fight grants a fight box), "CountryWarStartPersonEvent", "CountryWarRank", "CountryWarFastRevive" (the team's
/// force back for 10 gold), "CountryWarOpenFightBox" (one box opened), "CountryWarFightRecord", and the six
/// country-task names (each reward 100 silver).
void RegisterNationWarHandlers(HandlerTable& table);
} // namespace zev::devserver
