/*
 * Shows one VIP level's rights text and gift pack, and passes a click on the buy button to the
 * owner. Binding stores the pack and the action first, then fills the texts, the reward cells and
 * the button from the pack. The click handler reads those stored members, so it acts on the pack
 * bound last.
 */
#include "shop/pay/zev_vip_right_prop.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/rewards.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
} // namespace

void ZevVIPRightProp::Awake()
{
    GameObject& root = gameObject();
    content = services::LabelAt(root, 0);
    oriPrice = services::LabelAt(root, 1);
    nowPrice = services::LabelAt(root, 2);
    buyTitle = services::LabelAt(root, 3);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (GameObject* cell = services::ObjectAt(root, i).Get())
        {
            auto* prop = cell->GetComponent<ZevPayGiftItemRewardProp>();
            // A cell that already carries the reward component keeps it; otherwise one is added
            // here, so binding can rely on it for each cell object found.
            items[i] = Handle<ZevPayGiftItemRewardProp>(prop ? *prop : cell->AddComponent<ZevPayGiftItemRewardProp>());
        }
    if (const auto* clicks = root.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        btnZevClick = clicks->onClickWrappers[0];
}

void ZevVIPRightProp::ZevBindValue(const Ref<ZevVIPLevelGiftItem>& pack, BuyAction action)
{
    // Stored before the null check: a null pack replaces the old one, so a click can no longer
    // hand over the previous pack, though the old texts stay on screen.
    item = pack;
    clickEvent = std::move(action);
    if (OnClickWrapper* button = btnZevClick.Get())
    {
        button->onClick = Weak(*this, &ZevVIPRightProp::OnBtnZevClick);
    }
    if (!pack)
        return;
    const Text level(std::to_string(pack->vipLevel));
    SetText(content, ResTableFullNameWrapper::GetItem(Text("VipRight"), level, Text("right")).str());
    SetText(oriPrice, std::to_string(pack->oriPrice));
    SetText(nowPrice, std::to_string(pack->nowPrice));
    // A null reward list counts as empty. With 2 rewards, cells 0 and 1 are filled and cells 2 and
    // 3 hidden; a fifth reward has no cell and is not shown.
    const auto count = pack->rewardItems.IsNull() ? std::size_t{0} : static_cast<std::size_t>(pack->rewardItems.Count());
    for (std::size_t k = 0; k < items.size(); ++k)
    {
        ZevPayGiftItemRewardProp* cell = items[k].Get();
        if (!cell)
            continue;
        if (k < count)
        {
            cell->gameObject().SetActive(true);
            cell->ZevBindValue(pack->rewardItems[k], true);
        }
        else
            cell->gameObject().SetActive(false);
    }
    GameObject* button = btnZevClick ? &btnZevClick->gameObject() : nullptr;
    const auto look = [&](bool enabled, const char* caption)
    {
        ZevButtonHelper::ZevSetButtonEnabled(button, enabled, Text("ui_com_anniu1"), Text("ui_com_anniu2"), false);
        SetText(buyTitle, Localization::Localize(Text(caption)).str());
    };
    // Status 2 is already bought, 1 can be bought and 0 cannot be bought yet; 0 and 1 share a
    // caption and differ only in the enabled look. Another value leaves the button as it was.
    switch (pack->status)
    {
    case 2: look(false, "VIPGift_IsBuy"); break;
    case 1: look(true, "VIPGift_Buy"); break;
    case 0: look(false, "VIPGift_Buy"); break;
    default: break;
    }
}

void ZevVIPRightProp::OnBtnZevClick(Handle<GameObject>)
{
    // Calling an empty std::function throws, so a page bound without an action ignores the click.
    if (clickEvent)
        clickEvent(item);
}

ZEV_REGISTER_TYPE(ZevVIPRightProp);
} // namespace zev
