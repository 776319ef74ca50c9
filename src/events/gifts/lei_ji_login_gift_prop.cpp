/*
 * Fills one accumulated-login row: Awake finds the widgets by index, and ZevDoBindValue writes the
 * title, the reward cells and the claim button. The button follows the item's status, and for
 * status 0 also the days and ZevVipLevel, which must be set before binding.
 */
#include "events/gifts/lei_ji_login_gift_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/gifts/leiji_login_gift_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace events;

void LeiJiLoginGiftProp::Awake()
{
    GameObject& root = gameObject();
    btnGet = ButtonAt(root, 0);
    lbTitle = services::LabelAt(root, 0);
    btnGetLabel = services::LabelAt(root, 1);
    spGetBtn = services::SpriteAt(root, 0);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, i));
    onBtnZevClick = ClickAt(root, 0);
}

void LeiJiLoginGiftProp::ZevDoBindValue(const Ref<ZevLeiJiLoginGiftItem>& item)
{
    if (!item)
        return;
    // Level 0 means no VIP condition in the title, so no number is put in.
    const std::string vip = item->vipLevel == 0 ? std::string() : std::to_string(item->vipLevel);
    // Days are capped at the goal: 9 days towards 7 read as 7 of 7.
    SetText(lbTitle, Format(item->loginDesc.IsNull() ? "" : item->loginDesc.str(),
                            {FormatArg(vip), FormatArg(std::min(item->curDays, item->totalDays)),
                             FormatArg(item->totalDays)}));
    for (size_t i = 0; i < items.size(); ++i)
    {
        const bool has = item->rewardItems && i < item->rewardItems.Count();
        // Spare cells are hidden, and rewards beyond the third have no cell.
        SetActive(items[i], has);
        if (has)
            if (ZevPayGiftItemRewardProp* cell = items[i].Get())
                cell->ZevBindValue(item->rewardItems[i], true);
    }
    const char* face = nullptr;
    const char* caption = nullptr;
    bool enabled = false;
    switch (item->status)
    {
    case 2:
        face = "";
        caption = "leiJiLogin_RECEIVED";
        break;
    case 1:
        face = "ui_com_anniu1";
        caption = "leiJiLogin_CAN_RECEIVE";
        enabled = true;
        break;
    case 0:
        // Either enough days or enough VIP will do. With 5 of 7 days and level 3 needed, VIP 2 is
        // off and VIP 3 is on.
        enabled = !(item->curDays < item->totalDays && PlayerVip() < ZevVipLevel);
        face = enabled ? "ui_com_anniu1" : "ui_com_anniu2";
        caption = enabled ? "leiJiLogin_CAN_RECEIVE" : "leiJiLogin_CANNOT_RECEIVE";
        break;
    default:
        // An unknown status leaves the button as it was, though title and cells are already new.
        return;
    }
    SetSprite(spGetBtn, face, false);
    ZevButtonHelper::ZevSetButtonEnabled(btnGet.Get(), enabled);
    SetText(btnGetLabel, Localized(caption));
}

ZEV_REGISTER_TYPE(LeiJiLoginGiftProp);
} // namespace zev
