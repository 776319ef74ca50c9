/*
 * Fills one recharge row from a gift item and the "payItem" table. Awake resolves the row's
 * labels, sprites and click wrapper, and binding then writes into them, skipping a part whose
 * handle is empty. The description grows in steps from table formats and item numbers, while the
 * badge is chosen separately by its own order of precedence.
 */
#include "shop/pay/zev_pay_item_prop.h"

#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
namespace
{
Text PayCell(const Text& key, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("payItem"), key, Text(column));
}

std::string Filled(const Text& format, int32_t value)
{
    return Format(format.view(), {FormatArg(value)});
}
} // namespace

void ZevPayItemProp::Awake()
{
    GameObject& root = gameObject();
    nameLabel = services::LabelAt(root, 0);
    priceLabel = services::LabelAt(root, 1);
    descLabel = services::LabelAt(root, 2);
    badgeLabel = services::LabelAt(root, 3);
    icon = services::SpriteAt(root, 0);
    badge = services::SpriteAt(root, 1);
    if (const auto* clicks = root.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onDetailZevClick = clicks->onClickWrappers[0];
}

// A null item returns before anything is written, so the row keeps the texts and sprites it had.
void ZevPayItemProp::ZevDoBindValue(const Ref<ZevGiftItem>& item)
{
    if (!item)
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade there is no mapping, and the raw item id serves as the table key.
    const Text key = facade ? ZevGetPayItemMapID(*facade, item->itemId) : item->itemId;
    ZevAtlasHelper::ZevBindSprite(icon.Get(), PayCell(key, "atlasName"), PayCell(key, "logo"), true);
    if (ui::Label* label = nameLabel.Get())
        label->SetText(PayCell(key, "name").str());
    if (ui::Label* label = priceLabel.Get())
        label->SetText(Format(Localization::Localize(Text("payCurrency")).view(), {FormatArg(item->price)}));

    std::string desc = Filled(PayCell(key, "desc1"), item->count);
    // Only gift types 0 and 3 get a bonus text. The first-pay bonus excludes the regular one: with
    // isFirstPay set, firstAddCount 60 and addCount 10, only the 60 is appended, through "desc2".
    const bool plainGold = item->giftType == 0 || item->giftType == 3;
    if (plainGold)
    {
        if (item->isFirstPay)
            desc += Filled(PayCell(key, "desc2"), item->firstAddCount);
        else if (item->addCount >= 1)
            desc += Filled(PayCell(key, "desc4"), item->addCount);
    }
    const Text extra = PayCell(key, "desc3");
    if (!extra.IsNullOrEmpty())
    {
        const ZevPlayerInfo* player = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
        const ZevSysInfo* rules = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
        // Without player or system info the row counts as locked. With unlockJTLevel 20, level 19
        // hides the extra line and level 20 shows it; gift type 3 shows it at any level.
        const bool unlocked = player && rules && player->Level >= rules->unlockJTLevel;
        if (item->giftType == 3 || unlocked)
            desc += "\n" + extra.str();
    }
    if (ui::Label* label = descLabel.Get())
        label->SetText(desc);

    // The first match wins, so gift types 1, 2 and 5 keep the recommendation badge even on a first
    // payment. With no match both pointers stay null, which hides the badge and empties its
    // caption.
    const char* sprite = nullptr;
    const char* caption = nullptr;
    if (item->giftType == 1 || item->giftType == 2 || item->giftType == 5)
        sprite = "ui_chongzhi_tujian2", caption = "payRecommend1";
    else if (item->isFirstPay)
        sprite = "ui_chongzhi_shuangbei1", caption = "payRecommend2";
    else if (item->addCount >= 1)
        sprite = "ui_chongzhi_shuangbei1", caption = "payRecommend3";
    if (ui::Sprite* mark = badge.Get())
    {
        mark->gameObject().SetActive(sprite != nullptr);
        if (sprite)
            mark->spriteName = sprite;
    }
    if (ui::Label* label = badgeLabel.Get())
        label->SetText(caption ? Localization::Localize(Text(caption)).str() : std::string());
}

ZEV_REGISTER_TYPE(ZevPayItemProp);
} // namespace zev
