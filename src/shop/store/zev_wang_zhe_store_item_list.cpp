#include "shop/store/zev_wang_zhe_store_item_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "shop/store/zev_store_item_prop.h"

namespace zev
{
Component& ZevWangZheStoreItemList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevStoreItemProp>())
        return *item;
    return row.AddComponent<ZevStoreItemProp>();
}

ZEV_REGISTER_TYPE(ZevWangZheStoreItemList);
} // namespace zev
