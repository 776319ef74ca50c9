/*
 * Registers the hostile team list with the engine's type registry.
 */
#include "nationwar/countrywar/country_war_enemy_member_team_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarEnemyMemberTeamList);
} // namespace zev
