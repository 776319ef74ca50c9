#include "city/inventory/zev_package_item_scroll_list.h"

#include "city/inventory/zev_package_item_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
Component& ZevPackageItemScrollList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevPackageItemProp>())
        return *item;
    return row.AddComponent<ZevPackageItemProp>();
}

ZEV_REGISTER_TYPE(ZevPackageItemScrollList);
} // namespace zev
