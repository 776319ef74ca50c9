/*
 * Registers the daily task list with the engine's type registry.
 */
#include "nationwar/tasks/zev_country_daily_task_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevCountryDailyTaskList);
} // namespace zev
