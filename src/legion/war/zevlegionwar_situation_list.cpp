/*
 * Registers the situation list with the engine's type registry.
 */
#include "legion/war/zevlegionwar_situation_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevlegionwarSituationList);
} // namespace zev
