#include "nationwar/countrywar/country_war_situation_log_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_situation_log_item.h"

namespace zev
{

Component& CountryWarSituationLogList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarSituationLogItem>())
        return *item;
    return row.AddComponent<CountryWarSituationLogItem>();
}

ZEV_REGISTER_TYPE(CountryWarSituationLogList);
} // namespace zev
