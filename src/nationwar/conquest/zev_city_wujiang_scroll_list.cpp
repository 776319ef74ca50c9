/*
 * Only registers the list type; its row handling comes from ListOf.
 */
#include "nationwar/conquest/zev_city_wujiang_scroll_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevCityWujiangScrollList);
} // namespace zev
