/*
 * Fills one row of discounted goods: the buy button from event day and purchases, the reward cell,
 * then the labels. The bind reads ZevCurrentDay, so the owner has to set it first.
 */
#include "events/tasks/zev_goal_task_on_sale_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/zev_goal_task_item_reward_prop.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"

#include <string>

namespace zev
{
using namespace events;

void ZevGoalTaskOnSaleItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    btnBg = services::SpriteAt(root, 0);
    cell = CellOn<ZevGoalTaskItemRewardProp>(services::ObjectAt(root, 0));
    countLabel = services::LabelAt(root, 0);
    times = services::LabelAt(root, 1);
    disCount = services::LabelAt(root, 2);
    totalPrice = services::LabelAt(root, 3);
    nameLabel = services::LabelAt(root, 4);
    buyBtn = ButtonAt(root, 0);
}

void ZevGoalTaskOnSaleItemProp::ZevDoBindValue(const Ref<ZevGoalTaskLimitBuyItem>& goods)
{
    if (!goods)
        return;
    // canBuyTimes holds the purchases already made, as the remaining count below shows. With a
    // maximum of 2, a value of 1 on the goods' day or later, up to day 9, enables the button; 2
    // disables it.
    const bool canBuy = ZevCurrentDay >= goods->day && ZevCurrentDay < 10 && goods->canBuyTimes < goods->maxTimes;
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), canBuy, false);
    // The cell takes a ZevRewardItem, so the goods' id and count are wrapped in one.
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = goods->itemId;
    item->count = goods->count;
    if (ZevGoalTaskItemRewardProp* c = cell.Get())
        c->ZevBindValue(item);
    // Goods without an id or count stop here, after the cell has hidden itself; the labels are not
    // written.
    if (goods->itemId.IsNullOrEmpty() || goods->count < 1)
        return;
    gameObject().SetActive(true);
    SetText(countLabel, std::to_string(goods->count));
    // Shows the remaining purchases and the maximum: 1 bought of 2 passes 1 and 2.
    SetText(times, Format(Localized("goaltime_timescount"),
                          {FormatArg(goods->maxTimes - goods->canBuyTimes), FormatArg(goods->maxTimes)}));
    SetText(disCount, Format(Localized("disCount"), {FormatArg(goods->discount)}));
    SetText(totalPrice, std::to_string(goods->price));
    SetText(nameLabel, ZevDropHelper::ZevDropTitle(goods->itemId));
}

ZEV_REGISTER_TYPE(ZevGoalTaskOnSaleItemProp);
} // namespace zev
