/*
 * Registers the activity list class with the engine's type registry.
 */
#include "events/carnival/third_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(thirdActivityList);
} // namespace zev
