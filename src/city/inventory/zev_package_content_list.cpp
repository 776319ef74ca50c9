/*
 * Registers the inventory list type and supplies the item, made with its defaults, that fills
 * padding cells.
 */
#include "city/inventory/zev_package_content_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/inventory.h"

namespace zev
{
Ref<ZevPackageItemInfo> ZevPackageContentList::CreateEmptyItem()
{
    return MakeRef<ZevPackageItemInfo>();
}

ZEV_REGISTER_TYPE(ZevPackageContentList);
} // namespace zev
