/*
 * Registers the ranking list type; its behaviour comes from the header.
 */
#include "events/carnival/second_activity_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(secondActivityList);
} // namespace zev
