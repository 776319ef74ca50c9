#include "city/inventory/zev_package_content_list.h"

#include "city/inventory/zev_package_content_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/inventory.h"

namespace zev
{
Ref<ZevPackageItemInfo> ZevPackageContentList::CreateEmptyItem()
{
    return MakeRef<ZevPackageItemInfo>();
}

Component& ZevPackageContentList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevPackageContentProp>())
        return *item;
    return row.AddComponent<ZevPackageContentProp>();
}

ZEV_REGISTER_TYPE(ZevPackageContentList);
} // namespace zev
