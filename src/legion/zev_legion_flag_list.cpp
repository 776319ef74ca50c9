/*
 * Registers the flag list with the engine's type registry.
 */
#include "legion/zev_legion_flag_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLegionFlagList);
} // namespace zev
