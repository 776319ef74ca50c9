/*
 * Fills one activity gift row with its reward cells, claim state and a "count of need" title;
 * ValStrFormat has to be set by the time a gift is bound.
 */
#include "events/rows/zev_huo_dong_gift_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/reward_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"

namespace zev
{
using namespace events;

void ZevHuoDongGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 3, 1);
}

void ZevHuoDongGiftItemProp::ZevDoBindValue(const Ref<ZevHuoDongGift>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewarItemList);
    ShowStatus(view, gift->ReceivedStatus);
    // The cap is written to the record itself, so a count of 7 against a need of 5 stays 5
    // afterwards.
    if (gift->count > gift->needCount)
        gift->count = gift->needCount;
    SetText(view.lbTitle, Format(ValStrFormat, {FormatArg(gift->count), FormatArg(gift->needCount)}));
}

ZEV_REGISTER_TYPE(ZevHuoDongGiftItemProp);
} // namespace zev
