/*
 * Copies the list's own-country flag into the row's item, which reads it when choosing the praise
 * icon.
 */
#include "nationwar/countrywar/country_war_rank_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void CountryWarRankList::PrepareCell(const Ref<CountryWarRankPlayer>& /*val*/, CountryWarRankItem& item)
{
    item.BMyCountry = BMyCountry;
}

ZEV_REGISTER_TYPE(CountryWarRankList);
} // namespace zev
