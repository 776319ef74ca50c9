#include "events/rows/zev_huo_dong_gift_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_item_prop.h"
#include "protocol/messages/recharge.h"

namespace zev
{
using namespace events;

Component& ZevHuoDongGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevHuoDongGiftItemProp>(row);
}

void ZevHuoDongGiftList::ZevBindValue(const Ref<ZevHuoDongGift>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHuoDongGiftItemProp>())
        item->ValStrFormat = ValStrFormat;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevHuoDongGiftList);
} // namespace zev
