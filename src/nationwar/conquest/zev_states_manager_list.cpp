/*
 * Registers the states list component with the engine's type registry.
 */
#include "nationwar/conquest/zev_states_manager_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevStatesManagerList);
} // namespace zev
