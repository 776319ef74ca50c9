/*
 * Registers the legion log list with the engine's type registry.
 */
#include "legion/zev_legion_log_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLegionLogList);
} // namespace zev
