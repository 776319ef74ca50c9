/*
 * Registers the legion list with the engine's type registry.
 */
#include "legion/zev_legion_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLegionList);
} // namespace zev
