/*
 * Registers the slot type, which adds no code here.
 */
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevBaZhenTuFormationWuJiang);
} // namespace zev
