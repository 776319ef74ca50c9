/*
 * Passes the revive refresh down to the row components under the list, each of which redraws its
 * own countdown.
 */
#include "nationwar/countrywar/country_war_team_formation_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void CountryWarTeamFormationList::RefreshReliveTime()
{
    for (CountryWarTeamFormationItem* item : gameObject().GetComponentsInChildren<CountryWarTeamFormationItem>(false))
        item->RefreshTime();
}

ZEV_REGISTER_TYPE(CountryWarTeamFormationList);
} // namespace zev
