/*
 * Registers the task list type; its behaviour comes from the header.
 */
#include "events/carnival/task_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(TaskActivityList);
} // namespace zev
