/*
 * Registers PropertyList with the engine; its behaviour is inherited.
 */
#include "social/sworn/property_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(PropertyList);
} // namespace zev
