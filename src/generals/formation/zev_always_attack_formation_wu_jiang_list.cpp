/*
 * Registers the always-attack candidate list with the type registry.
 */
#include "generals/formation/zev_always_attack_formation_wu_jiang_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevAlwaysAttackFormationWuJiangList);
} // namespace zev
