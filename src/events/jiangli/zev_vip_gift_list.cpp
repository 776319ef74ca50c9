#include "events/jiangli/zev_vip_gift_list.h"

#include "engine/type_registry.h"
#include "events/jiangli/zev_vip_gift_item_prop.h"

namespace zev
{
using namespace jiangli;

Component& ZevVIPGiftList::EnsureItem(GameObject& row)
{
    auto* prop = row.GetComponent<ZevVIPGiftItemProp>();
    return prop ? *prop : row.AddComponent<ZevVIPGiftItemProp>();
}

ZEV_REGISTER_TYPE(ZevVIPGiftList);
} // namespace zev
