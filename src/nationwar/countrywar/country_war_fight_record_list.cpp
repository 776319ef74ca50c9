#include "nationwar/countrywar/country_war_fight_record_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_fight_record_item.h"

namespace zev
{
Component& CountryWarFightRecordList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarFightRecordItem>())
        return *item;
    return row.AddComponent<CountryWarFightRecordItem>();
}

ZEV_REGISTER_TYPE(CountryWarFightRecordList);
} // namespace zev
