/*
 * Registers the master list with the engine's type registry.
 */
#include "social/descendants/zev_master_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevMasterList);
} // namespace zev
