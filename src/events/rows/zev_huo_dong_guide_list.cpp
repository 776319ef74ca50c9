/*
 * Registers the activity guide list with the engine's type registry.
 */
#include "events/rows/zev_huo_dong_guide_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevHuoDongGuideList);
} // namespace zev
