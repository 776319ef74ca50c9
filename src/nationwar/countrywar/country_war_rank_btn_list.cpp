/*
 * Registers the button list type; its row handling comes from ListOf.
 */
#include "nationwar/countrywar/country_war_rank_btn_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarRankBtnList);
} // namespace zev
