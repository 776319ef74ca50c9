/*
 * Hands the list's title format to a row, which builds its title from it when a gift is bound.
 */
#include "events/rows/zev_huo_dong_gift_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"

namespace zev
{
using namespace events;

void ZevHuoDongGiftList::PrepareCell(const Ref<ZevHuoDongGift>& /*val*/, ZevHuoDongGiftItemProp& item)
{
    item.ValStrFormat = ValStrFormat;
}

ZEV_REGISTER_TYPE(ZevHuoDongGiftList);
} // namespace zev
