/*
 * Binds an offer row with two prices, two count texts, a buy button and a single reward cell.
 * Awake collects the widgets by index, and the binding must find them there. An empty quanfu also
 * changes the layout: its corner is hidden and the buy holder moves left.
 */
#include "events/carnival/fourth_activity_item_prop.h"

#include "engine/type_registry.h"
#include "events/carnival/carnival_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/carnival.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

void fourthActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    yuanjia = services::LabelAt(root, 0);
    xianjia = services::LabelAt(root, 1);
    cishu = services::LabelAt(root, 2);
    quanfu = services::LabelAt(root, 3);
    face = services::SpriteAt(root, 0);
    slot = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 0));
    bottomLeft = services::ObjectAt(root, 1);
    buyHolder = services::ObjectAt(root, 2);
    button = ButtonAt(root, 0);
}

void fourthActivityItemProp::ZevDoBindValue(const Ref<FourthSingleActivity>& row)
{
    if (!row)
        return;
    // The row has one cell, so only the first reward is shown; an empty list leaves the cell as it
    // was.
    if (ZevPayGiftItemRewardProp* cell = slot.Get(); cell && row->rewardItemList.Count() > 0)
        cell->ZevBindValue(row->rewardItemList[0], true);
    if (ui::Button* b = button.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&b->gameObject(), row->isBuy, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                             false);
    SetText(yuanjia, row->yuanjia);
    SetText(xianjia, row->xianjia);
    SetText(cishu, row->cishu);
    SetText(quanfu, row->quanfu);
    if (row->quanfu.IsNullOrEmpty())
    {
        SetActive(bottomLeft, false);
        // Moved once: a moved holder is no longer at 45.
        if (GameObject* holder = buyHolder.Get(); holder && holder->transform().localPosition().x == 45.0f)
        {
            Transform& t = holder->transform();
            const Vector3 p = t.position();
            t.SetPosition(Vector3{p.x - 55.0f, p.y, p.z});
        }
    }
    if (ZevPayGiftItemRewardProp* cell = slot.Get())
        SetDragForwarders(&cell->gameObject(), row->isSlider);
}

ZEV_REGISTER_TYPE(fourthActivityItemProp);
} // namespace zev
