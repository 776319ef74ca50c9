/*
 * Puts the carnival's offer list into the engine's type registry.
 */
#include "events/carnival/fourth_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(fourthActivityList);
} // namespace zev
