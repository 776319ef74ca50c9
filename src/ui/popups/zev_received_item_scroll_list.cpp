/*
 * Supplies the received-item grids with their blank reward and with the cell component of each
 * row.
 */
#include "ui/popups/zev_received_item_scroll_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/popups/zev_received_item_prop.h"

namespace zev
{
Ref<ZevRewardItem> ZevReceivedItemScrollList::CreateEmptyItem()
{
    auto empty = MakeRef<ZevRewardItem>();
    empty->itemName = Text("");
    empty->count = 0;
    return empty;
}

Component& ZevReceivedItemScrollList::EnsureItem(GameObject& row)
{
    // A reused row already has its cell; adding another would leave two on it.
    if (auto* cell = row.GetComponent<ZevReceivedItemProp>())
        return *cell;
    return row.AddComponent<ZevReceivedItemProp>();
}

ZEV_REGISTER_TYPE(ZevReceivedItemScrollList);
} // namespace zev
