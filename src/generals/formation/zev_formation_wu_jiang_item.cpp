/*
 * Registers the general's row component with the engine's type registry.
 */
#include "generals/formation/zev_formation_wu_jiang_item.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevFormationWuJiangItem);
} // namespace zev
