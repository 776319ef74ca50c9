/*
 * Registers the activity list with the engine's type registry.
 */
#include "legion/zev_legion_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLegionActivityList);
} // namespace zev
