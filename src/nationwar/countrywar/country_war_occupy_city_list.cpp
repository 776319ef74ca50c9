/*
 * Registers the city list type; its row handling comes from ListOf.
 */
#include "nationwar/countrywar/country_war_occupy_city_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarOccupyCityList);
} // namespace zev
