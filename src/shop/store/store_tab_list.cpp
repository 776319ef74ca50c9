#include "shop/store/store_tab_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "shop/store/store_tab_item.h"

namespace zev
{
Component& StoreTabList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<StoreTabItem>())
        return *item;
    return row.AddComponent<StoreTabItem>();
}

ZEV_REGISTER_TYPE(StoreTabList);
} // namespace zev
