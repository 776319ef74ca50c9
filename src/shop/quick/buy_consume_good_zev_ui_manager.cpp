/*
 * Lets the player choose how many of one consumable to buy and pays for them in gold. It opens in
 * one of two modes: from a script table that brings its own price, limit and purchase function, or
 * from an item id whose price and limit come from the system info. Both modes share the count, the
 * keypad and the confirmation, and part only in Buy, where the script function or the server
 * request takes over. Opening must fill the mode's fields before ZevInitValue derives the rest
 * from them.
 */
#include "shop/quick/buy_consume_good_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "shop/quick/quick_common.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/script_values.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zev
{
using namespace quick;

namespace
{
/// A whole number of the script table; anything else reads 0, with a log line.
int32_t WholeField(const Variant& table, const char* key)
{
    // The range test has to come before the cast, because converting an out-of-range double to
    // int32_t is undefined. For example 12.0 gives 12, while 2.5, 3e9, NaN and a text value give
    // 0.
    const Variant value = ScriptValueHooks::Field(table, key);
    const double number = value.AsDouble();
    if (!value.IsNumber() || number != std::floor(number) || number < INT32_MIN || number > INT32_MAX)
    {
        LogWarning(std::string("buyConsumeGood: the script's \"") + key + "\" is no whole number; it reads 0");
        return 0;
    }
    return static_cast<int32_t>(number);
}
} // namespace

void buyConsumeGoodZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    priceLabel = services::LabelAt(root, 0);
    countLabel = services::LabelAt(root, 1);
    totalLabel = services::LabelAt(root, 2);
    nameLabel = services::LabelAt(root, 3);
    keypad = services::ObjectAt(root, 0);
    buyBtn = services::ObjectAt(root, 1);
    icon = services::SpriteAt(root, 0);
    frame = services::SpriteAt(root, 1);
    // The count field opens the keypad.
    if (ui::Label* field = countLabel.Get())
        if (auto* click = field->gameObject().GetComponent<OnClickWrapper>())
        {
            // The handler is set in code and shares its method with the registered
            // "onBuyCountZevClick", so both ways open the same keypad.
            click->onClick =
                WhileAlive(*this, [this](Handle<GameObject> sender) { onBuyCountZevClick(Variant(sender)); });
        }
}

void buyConsumeGoodZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const int32_t n = pars ? pars.Count() : 0;
    // Exactly one parameter that is a script table selects the trader mode. Otherwise the
    // parameters are read as refresh action, then item id, and missing ones become an empty action
    // and an empty id.
    bWanderTrader = n == 1 && ScriptValueHooks::IsTable(pars[0]);
    if (bWanderTrader)
    {
        const Variant name = ScriptValueHooks::Field(pars[0], "itemname");
        if (name.kind() != Variant::Kind::String)
            LogWarning("buyConsumeGood: the script's \"itemname\" is no text");
        itemId = Text(name.AsString());
        maxNum = WholeField(pars[0], "maxnum");
        price = WholeField(pars[0], "price");
        const Variant func = ScriptValueHooks::Field(pars[0], "func");
        // Anything but a function is stored as a null value, which Buy tests before it reports a
        // spend or closes the window.
        traderFunc = ScriptValueHooks::IsFunction(func) ? func : Variant();
    }
    else
    {
        onUpdate = n > 0 ? ParAction(pars[0]) : std::function<void()>();
        itemId = Text(n > 1 ? pars[1].AsString() : std::string());
    }
    ZevInitValue();
    if (onFinished)
        onFinished();
}

void buyConsumeGoodZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(*this);
}

void buyConsumeGoodZevUIManager::ZevInitValue()
{
    bool found = false;
    if (bWanderTrader)
        found = price > 0 && maxNum > 0; // a table that names no price buys nothing, as an item without a row
    else
    {
        // Cleared first, so that an item without a row does not keep the price and limit of an
        // earlier opening.
        maxNum = 0;
        price = 0;
        if (const ZevSysInfo* rules = Rules())
            for (const auto& info : rules->consumeGoodInfos)
                if (info && info->itemId == itemId)
                {
                    // The first row with this id decides; later duplicates are not looked at.
                    maxNum = info->itemMaxBuyCount;
                    price = info->itemPrice;
                    found = true;
                    break;
                }
    }
    // OnBuyBtnZevClick checks this flag too, so the purchase does not depend on the button's look
    // alone.
    canBuy = found;
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), found, false);
    // A trader item shows its name and icon even when it cannot be bought; an unknown item in the
    // other mode shows neither.
    if (found || bWanderTrader)
    {
        SetText(nameLabel, ZevDropHelper::ZevDropTitle(itemId).str());
        if (ui::Sprite* s = icon.Get())
        {
            s->gameObject().SetActive(true);
            ZevAtlasHelper::ZevBindDropSprite(s, itemId, true);
        }
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(itemId));
    }
    else
    {
        SetText(nameLabel, "");
        if (ui::Sprite* s = icon.Get())
            s->gameObject().SetActive(false);
    }
    // Each opening starts again at one piece, and the three labels below are written to match:
    // price 50 and limit 20 give "50", "1/20" and "50".
    count = 1;
    SetText(priceLabel, std::to_string(price));
    SetText(countLabel, "1/" + std::to_string(maxNum));
    SetText(totalLabel, std::to_string(price));
    // One handler serves the whole keypad and tells the keys apart by the name of the clicked
    // object, so those names must match what OnKeyZevClick expects.
    if (GameObject* pad = keypad.Get())
        for (OnClickWrapper* key : pad->GetComponentsInChildren<OnClickWrapper>(true))
            key->onClick = WhileAlive(*this,
                                      [this](Handle<GameObject> sender)
                                      {
                                          if (sender)
                                              OnKeyZevClick(Text(sender->name));
                                      });
}

void buyConsumeGoodZevUIManager::ShowCount()
{
    SetText(countLabel, std::to_string(count) + "/" + std::to_string(maxNum));
    // Multiplied in 64 bits, so the total shown stays right where the product exceeds 32 bits.
    SetText(totalLabel, std::to_string(static_cast<int64_t>(count) * price));
}

// A digit key is appended to the count, "cehui" removes the last digit, and any other name closes
// the keypad. From the starting 1 with a limit of 99, key 5 gives 15 and key 0 then gives 150,
// capped to 99.
void buyConsumeGoodZevUIManager::OnKeyZevClick(const Text& key)
{
    const std::string name = key.IsNull() ? std::string() : key.str();
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    {
        // Appended in 64 bits: a long entry caps at the maximum instead of wrapping.
        const int64_t typed = static_cast<int64_t>(count) * 10 + (name[0] - '0');
        count = static_cast<int32_t>(std::min<int64_t>(maxNum, typed));
        ShowCount();
        return;
    }
    if (name == "cehui")
    {
        // Integer division drops the last digit: 15 becomes 1, then 0. Zero may stand while
        // typing, because OnBuyBtnZevClick refuses it.
        count /= 10;
        ShowCount();
        return;
    }
    if (GameObject* pad = keypad.Get())
        pad->SetActive(false);
}

void buyConsumeGoodZevUIManager::onBuyCountZevClick(const Variant&)
{
    if (GameObject* pad = keypad.Get())
        pad->SetActive(true);
}

void buyConsumeGoodZevUIManager::OnAddZevClick(const Variant&)
{
    // At the limit the count stays put instead of wrapping round to one.
    if (count < maxNum)
        ++count;
    ShowCount();
}

void buyConsumeGoodZevUIManager::OnReduceZevClick(const Variant&)
{
    // The button stops at 1; a 0 left by the keypad is not changed here.
    if (count >= 2)
        --count;
    ShowCount();
}

void buyConsumeGoodZevUIManager::OnMaxNumZevClick(const Variant&)
{
    // With a limit of 0 this sets the count to 0, which cannot be bought.
    count = maxNum;
    ShowCount();
}

void buyConsumeGoodZevUIManager::OnBuyBtnZevClick(const Variant&)
{
    if (count <= 0 || !canBuy)
        return;
    const int64_t wide = static_cast<int64_t>(count) * price;
    // Capped because a plain conversion could turn negative and pass the gold check: 100000 pieces
    // at 30000 make 3000000000, which would typically wrap to -1294967296 but becomes 2147483647
    // here.
    const int32_t cost = wide > INT32_MAX ? INT32_MAX : static_cast<int32_t>(wide);
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    // The top bar makes the check when there is one; without it the player's gold is compared
    // directly.
    if (bar ? !bar->CheckGold(cost) : Gold() < cost)
        return;
    // Nothing is bought yet: Buy runs only from the "sure" button, and cancelling has no action
    // attached.
    ZevShowBuyCountAlertView(
        kit::Loc("tip"),
        Text(Format(kit::Loc("confirmbuyConsume"), {FormatArg(count), FormatArg(ZevDropHelper::ZevDropTitle(itemId))})),
        cost, kit::Loc("cancel"), nullptr, kit::Loc("sure"), Weak(*this, &buyConsumeGoodZevUIManager::Buy), false,
        Text("ui_com_yuanbao"));
}

void buyConsumeGoodZevUIManager::Buy()
{
    // Copied to a local because the server's reply arrives later, when the count on screen may
    // have changed; the report and the reward shown must use the number that was ordered.
    const int32_t bought = count;
    const int64_t wide = static_cast<int64_t>(bought) * price;
    const int32_t cost = wide > INT32_MAX ? INT32_MAX : static_cast<int32_t>(wide);
    if (bWanderTrader)
    {
        if (traderFunc.IsNull())
            return;
        // The trader's script buys it with a request of its own: the spend is reported once that purchase has
        // taken the gold.
        GenSDKHelper::ReportSpendOnceGoldFalls(cost, Text("BuySaodangling"));
        const Variant func = traderFunc;
        // The callback captures the function and the number by value and not the window, so it
        // needs nothing from the window that is being closed.
        ZevReturnBack(Handle<GameObject>(gameObject()),
                      [func, bought] { ScriptValueHooks::Call(func, {Variant(bought)}); });
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The names are collected before the request goes out, so the reward view receives the list as
    // it stood before the purchase.
    const List<Text> names = GetAllWuJiangNames(*facade);
    const Text item = itemId;
    ZevBuyConsumeGood(*facade, item, bought,
                      WhileAlive(*this,
                                 [this, names, item, bought, cost](bool success)
                                 {
                                     // A reply without success leaves the window as it is: no
                                     // spend report, no reward view and no refresh.
                                     if (!success)
                                         return;
                                     GenSDKHelper::ReportSpend(cost, Text("BuySaodangling"));
                                     // The reply carries only a success flag, so the reward entry
                                     // is built here from the item and count that were ordered.
                                     auto reward = MakeRef<ZevRewardItem>();
                                     reward->itemName = item;
                                     reward->count = bought;
                                     auto items = List<Ref<ZevRewardItem>>::New();
                                     items.Add(reward);
                                     ShowReceivedItems(
                                         Handle<GameObject>(gameObject()), this->viewObj, items, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                                     if (onUpdate)
                                         onUpdate();
                                     // Updated after the reward view and the opener's refresh, and
                                     // only if a top bar exists.
                                     if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                         bar->UpdateValue();
                                 }),
                      nullptr);
}

void buyConsumeGoodZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The handlers are registered under text names, so renaming a method does not change the name it
// is found by.
ZEV_REGISTER_TYPE(buyConsumeGoodZevUIManager)
    .Base<UIManager>()
    .Handler("onBuyCountZevClick", &buyConsumeGoodZevUIManager::onBuyCountZevClick)
    .Handler("OnAddZevClick", &buyConsumeGoodZevUIManager::OnAddZevClick)
    .Handler("OnReduceZevClick", &buyConsumeGoodZevUIManager::OnReduceZevClick)
    .Handler("OnMaxNumZevClick", &buyConsumeGoodZevUIManager::OnMaxNumZevClick)
    .Handler("OnBuyBtnZevClick", &buyConsumeGoodZevUIManager::OnBuyBtnZevClick)
    .Handler("OnCloseBtnZevClick", &buyConsumeGoodZevUIManager::OnCloseBtnZevClick);
} // namespace zev
