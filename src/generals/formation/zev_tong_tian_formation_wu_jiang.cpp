/*
 * Registers the tower line-up's general component with the type registry.
 */
#include "generals/formation/zev_tong_tian_formation_wu_jiang.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiang);
} // namespace zev
