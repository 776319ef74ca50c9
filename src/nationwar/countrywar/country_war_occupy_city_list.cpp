#include "nationwar/countrywar/country_war_occupy_city_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_occupy_city_item.h"

namespace zev
{
Component& CountryWarOccupyCityList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarOccupyCityItem>())
        return *item;
    return row.AddComponent<CountryWarOccupyCityItem>();
}

ZEV_REGISTER_TYPE(CountryWarOccupyCityList);
} // namespace zev
