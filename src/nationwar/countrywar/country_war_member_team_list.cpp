/*
 * Enters the team list component in the engine's type registry.
 */
#include "nationwar/countrywar/country_war_member_team_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarMemberTeamList);
} // namespace zev
