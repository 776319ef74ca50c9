/*
 * Registers the reward centre's tab list with the type registry.
 */
#include "events/rows/zev_jiang_li_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevJiangLiList);
} // namespace zev
