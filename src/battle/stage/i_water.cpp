/*
 * Registers IWater and its mode property with the engine's type registry.
 */
#include "battle/stage/i_water.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(IWater).Property("mode", &IWater::mode);
} // namespace zev
