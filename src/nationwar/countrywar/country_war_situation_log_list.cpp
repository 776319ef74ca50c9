/*
 * Registers the situation log list with the type registry.
 */
#include "nationwar/countrywar/country_war_situation_log_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(CountryWarSituationLogList);
} // namespace zev
