#include "city/inventory/zev_package_item_scroll_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevPackageItemScrollList);
} // namespace zev
