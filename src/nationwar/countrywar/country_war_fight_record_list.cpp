/*
 * Registers the fight record list with the engine's type registry.
 */
#include "nationwar/countrywar/country_war_fight_record_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarFightRecordList);
} // namespace zev
