/*
 * Fills one VIP pack row with rewards, both prices, a title and a buy button. Awake finds the
 * parts, and ZevDoBindValue writes them from the item, with the status choosing the button's text
 * and state.
 */
#include "events/jiangli/zev_vip_gift_item_prop.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/rewards.h"
#include "ui/items/zev_button_helper.h"

#include <string>

namespace zev
{
using namespace jiangli;

void ZevVIPGiftItemProp::Awake()
{
    GameObject& root = gameObject();
    oriPrice = services::LabelAt(root, 0);
    nowPrice = services::LabelAt(root, 1);
    btnText = services::LabelAt(root, 2);
    lbTitle = services::LabelAt(root, 3);
    cells = CellsAt(root, 0);
    btnGet = services::ObjectAt(root, 4);
    btnIcon = services::SpriteAt(root, 0);
    onBtnZevClick = events::ClickAt(root, 0);
}

void ZevVIPGiftItemProp::ZevDoBindValue(const Ref<ZevVIPLevelGiftItem>& item)
{
    if (!item)
        return;
    BindCells(cells, item->rewardItems);
    SetText(oriPrice, std::to_string(item->oriPrice));
    SetText(nowPrice, std::to_string(item->nowPrice));
    SetText(lbTitle, kit::LocFormat("VIPGiftTitle", std::to_string(item->vipLevel)));
    // Status 2 reads as bought, 1 as buyable and 0 as not buyable. Another value gives no key, and
    // the method then leaves the button's text and state as they were, though rewards, prices and
    // title are already updated.
    const char* key = item->status == 2   ? "VIPGift_IsBuy"
                      : item->status == 1 ? "VIPGift_Buy"
                      : item->status == 0 ? "VIPGift_CanNotBuy"
                                          : nullptr;
    if (!key)
        return;
    SetText(btnText, kit::Loc(key));
    ZevButtonHelper::ZevSetButtonEnabled(btnGet.Get(), item->status == 1, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                         false);
}

ZEV_REGISTER_TYPE(ZevVIPGiftItemProp);
} // namespace zev
