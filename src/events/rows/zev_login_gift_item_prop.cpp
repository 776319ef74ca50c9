/*
 * Binds a login gift to its row: reward cells, a claim state taken from the gift's status, and a
 * title naming the day.
 */
#include "events/rows/zev_login_gift_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/reward_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

void ZevLoginGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 4, 1);
}

void ZevLoginGiftItemProp::ZevDoBindValue(const Ref<ZevLoginGiftItem>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewardItems);
    // A false answer means the status was not drawn, so the sprite, button and caption are each
    // set by hand below.
    if (!ShowStatus(view, gift->status))
    {
        // A recycled row would otherwise keep the state of the gift it showed before.
        SetSprite(view.spGetBtn, "ui_com_anniu2", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, "");
    }
    SetText(view.lbTitle, LocalizedFormat("loginGiftDesp", {FormatArg(gift->day)}));
}

ZEV_REGISTER_TYPE(ZevLoginGiftItemProp);
} // namespace zev
