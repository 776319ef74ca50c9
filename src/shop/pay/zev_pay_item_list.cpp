#include "shop/pay/zev_pay_item_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "shop/pay/zev_pay_item_prop.h"

namespace zev
{
Component& ZevPayItemList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevPayItemProp>())
        return *item;
    return row.AddComponent<ZevPayItemProp>();
}

ZEV_REGISTER_TYPE(ZevPayItemList);
} // namespace zev
