#include "shop/quick/zev_buy_silver_result_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "shop/quick/zev_buy_silver_result_item.h"

namespace zev
{
Component& ZevBuySilverResultList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevBuySilverResultItem>())
        return *item;
    return row.AddComponent<ZevBuySilverResultItem>();
}

ZEV_REGISTER_TYPE(ZevBuySilverResultList);
} // namespace zev
