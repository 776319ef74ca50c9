#include "nationwar/countrywar/country_war_super_rank_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_super_rank_item.h"

namespace zev
{

Component& CountryWarSuperRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarSuperRankItem>())
        return *item;
    return row.AddComponent<CountryWarSuperRankItem>();
}

ZEV_REGISTER_TYPE(CountryWarSuperRankList);
} // namespace zev
