/*
 * Registers the list type; its behaviour comes from its template base.
 */
#include "nationwar/countrywar/country_war_super_rank_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarSuperRankList);
} // namespace zev
