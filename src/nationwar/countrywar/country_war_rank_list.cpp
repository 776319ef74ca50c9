#include "nationwar/countrywar/country_war_rank_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_rank_item.h"

namespace zev
{
Component& CountryWarRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarRankItem>())
        return *item;
    return row.AddComponent<CountryWarRankItem>();
}

void CountryWarRankList::ZevBindValue(const Ref<CountryWarRankPlayer>& val, GameObject& row)
{
    static_cast<CountryWarRankItem&>(EnsureItem(row)).BMyCountry = BMyCountry;
    ZevListBase<Ref<CountryWarRankPlayer>>::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(CountryWarRankList);
} // namespace zev
