/*
 * Puts the hub's activity list into the engine's type registry.
 */
#include "events/carnival/jia_nia_hua_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(JiaNiaHuaList);
} // namespace zev
