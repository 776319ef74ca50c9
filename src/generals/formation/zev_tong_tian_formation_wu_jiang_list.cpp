/*
 * Registers the tower's candidate list with the type registry.
 */
#include "generals/formation/zev_tong_tian_formation_wu_jiang_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangList);
} // namespace zev
