/*
 * Registers the daily task list with the engine's type registry.
 */
#include "events/tasks/zev_daily_task_content_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevDailyTaskContentList);
} // namespace zev
