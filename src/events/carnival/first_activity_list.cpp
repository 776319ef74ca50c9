/*
 * Registers firstActivityList with the engine's type registry.
 */
#include "events/carnival/first_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(firstActivityList);
} // namespace zev
