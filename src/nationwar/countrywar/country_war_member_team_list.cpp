#include "nationwar/countrywar/country_war_member_team_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_member_team_item.h"

namespace zev
{
Component& CountryWarMemberTeamList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarMemberTeamItem>())
        return *item;
    return row.AddComponent<CountryWarMemberTeamItem>();
}

ZEV_REGISTER_TYPE(CountryWarMemberTeamList);
} // namespace zev
