/*
 * Registers fifthActivityList with the engine's type registry.
 */
#include "events/carnival/fifth_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(fifthActivityList);
} // namespace zev
