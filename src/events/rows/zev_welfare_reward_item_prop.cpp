/*
 * Binds a welfare reward to its row: up to two reward cells, a claim button whose caption, sprite
 * and enabled state follow the status, and a progress line.
 */
#include "events/rows/zev_welfare_reward_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/reward_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

namespace zev
{
using namespace events;

void ZevWelfareRewardItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    progressLabel = services::LabelAt(root, 0);
    btnDesp = services::LabelAt(root, 1);
    getBtn = services::ObjectAt(root, 2);
    btnBg = services::SpriteAt(root, 0);
    // Cells take objects 0 and 1, and the button sits at 2, so enlarging the array would run into
    // the button.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = events::RewardCellOn(services::ObjectAt(root, i));
}

void ZevWelfareRewardItemProp::ZevDoBindValue(const Ref<ZevWelfareItem>& item)
{
    if (!item)
        return;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            // A record short of rewards hides the cell it has nothing for.
            if (i < item->items.Count())
                cell->ZevBindValue(item->items[i], true);
            else
                cell->gameObject().SetActive(false);
        }
    // Status 2 is received, 1 claimable, and any other value reads as not claimable.
    const char* key = item->status == 2 ? "gift_RECEIVED" : item->status == 1 ? "gift_CAN_RECEIVE" : "gift_CANNOT_RECEIVE";
    const char* sprite = item->status == 2 ? "" : item->status == 1 ? "ui_com_anniu1" : "ui_com_anniu2";
    SetText(btnDesp, Localized(key));
    SetSprite(btnBg, sprite, false);
    ZevButtonHelper::ZevSetButtonEnabled(getBtn.Get(), item->status == 1, Text(sprite), Text(sprite), false);
    // The count is capped for display and the record keeps its own value. With a need of 10, a
    // count of 13 passes 10, 10, 10 and a count of 4 passes 10, 4, 10.
    SetText(progressLabel,
            LocalizedFormat("monthcard_welfareBuyProgress", {FormatArg(item->needCount),
                                                             FormatArg(std::min(item->curCount, item->needCount)),
                                                             FormatArg(item->needCount)}));
}

ZEV_REGISTER_TYPE(ZevWelfareRewardItemProp);
} // namespace zev
