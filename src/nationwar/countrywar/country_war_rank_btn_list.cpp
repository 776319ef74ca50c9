#include "nationwar/countrywar/country_war_rank_btn_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_rank_btn_item.h"

namespace zev
{
Component& CountryWarRankBtnList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarRankBtnItem>())
        return *item;
    return row.AddComponent<CountryWarRankBtnItem>();
}

ZEV_REGISTER_TYPE(CountryWarRankBtnList);
} // namespace zev
