/*
 * Fills a condition pack's row: Awake finds the widgets, binding stores the pack and sets its
 * title and red dot, and ZevUpdateTime writes the time from the stored pack.
 */
#include "events/gifts/condition_gift_prop.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/type_registry.h"
#include "events/gifts/condition_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/shared_records.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

void ConditionGiftProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = events::ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    time = services::LabelAt(root, 1);
    hint = services::ObjectAt(root, 0);
    checkObj = services::ObjectAt(root, 1);
}

void ConditionGiftProp::ZevDoBindValue(const Ref<ZevConditionGiftResp>& pack)
{
    // Stored before the null check, so after a null pack ZevUpdateTime has nothing to write.
    myVal = pack;
    if (!pack)
        return;
    bool open = false;
    // One tier is enough: statuses 2, 2, 1 light the dot, while 2, 2, 2 or an empty list leaves it
    // off.
    for (const Ref<ZevConditionGiftTab>& tier : pack->conditionGiftTabs)
        if (tier && tier->status != 2)
            open = true;
    SetActive(hint, open);
    SetText(title, pack->giftName);
    ZevUpdateTime();
}

void ConditionGiftProp::ZevUpdateTime()
{
    if (!myVal)
        return;
    if (myVal->leaveTime > 0)
    {
        // Only the running time depends on the row being enabled; the time-out text is written
        // either way.
        if (enabled())
            SetText(time, TwoDigitFormat("condition_itemTime", myVal->leaveTime));
    }
    else
        SetText(time, kit::Loc("conditionGift_timesOut"));
}

ZEV_REGISTER_TYPE(ConditionGiftProp);
} // namespace zev
