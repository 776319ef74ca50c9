/*
 * Binds a goal row: Awake collects the widgets by index, and each binding then fills the reward
 * slots, sets the button from ReceivedStatus and writes the title with the progress.
 */
#include "events/carnival/first_activity_item_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

void firstActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    gotoLabel = services::LabelAt(root, 1);
    received = services::LabelAt(root, 2);
    face = services::SpriteAt(root, 0);
    button = ButtonAt(root, 0);
    SetActive(gotoLabel, false);
    TakeSlots(root, slots);
}

void firstActivityItemProp::ZevDoBindValue(const Ref<FirstSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewardItemList);
    // Hidden before the switch because a row can be bound again with another record. Only status 2
    // shows it, so a row going from 2 to 1 loses the label here.
    SetActive(received, false);
    switch (row->ReceivedStatus)
    {
    case 2:
        SetSprite(face, "", false);
        SetActive(received, true);
        SetButton(button, false);
        break;
    case 1:
        SetSprite(face, "ui_yj_lingjiangli", true);
        SetButton(button, true);
        break;
    case 0:
        SetSprite(face, " ", false);
        SetButton(button, false);
        break;
    default:
        break;
    }
    SetText(title, GoalTitle(row->activityTarget, row->havaCount, row->needCount));
    // Turns dragging on the reward cells on or off, as isSlider says.
    SetDrag(slots, row->isSlider);
}

ZEV_REGISTER_TYPE(firstActivityItemProp);
} // namespace zev
