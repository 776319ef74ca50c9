/*
 * Drives the power purchase window from two sources: buyResp, which carries price, amount and
 * purchases made, and the player's current power, which a repeating routine turns into countdown
 * texts. Opening requests buyResp, a reload takes it from the pay cache and a purchase reply
 * replaces it; each of these paths calls InitValue to redraw the texts and the buy button.
 * ShowTime works apart from them and reads the player and the facade's countdown. A buy click must
 * pass the daily count and then the gold check before a request leaves. Callbacks and the routine
 * check that the window still exists before touching it.
 */
#include "shop/quick/buypower_zev_ui_manager.h"

#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "shop/quick/quick_common.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace quick;

void buypowerZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    descLabel = services::LabelAt(root, 0);
    countLabel = services::LabelAt(root, 1);
    nextLabel = services::LabelAt(root, 2);
    fullLabel = services::LabelAt(root, 3);
    // An absent container, an empty list or an empty first entry leaves buyBtn as an empty handle
    // instead of failing here.
    if (const auto* buttons = root.GetComponent<UIButtonContainer>(); buttons && !buttons->buttons.empty())
        if (ui::Button* button = buttons->buttons[0].Get())
            buyBtn = Handle<GameObject>(button->gameObject());
    nextRow = services::ObjectAt(root, 0);
    fullRow = services::ObjectAt(root, 1);
    fullHint = services::ObjectAt(root, 2);
    activityMark = services::ObjectAt(root, 3);
}

void buypowerZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // onUpdate is settled before the request below, so it is in place whenever a reply or a click
    // needs it.
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    else
        onUpdate = []
        {
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValue();
        };
    if (ZevHttpWrapper* facade = Facade())
        ZevInitBuyPower(*facade,
                        WhileAlive(*this,
                                   [this](const Ref<BuyResp>& resp)
                                   {
                                       buyResp = resp;
                                       InitValue();
                                   }),
                        nullptr);
    // The opening is reported as finished without waiting for the reply above; the reply fills in
    // the values through InitValue.
    if (onFinished)
        onFinished();
}

void buypowerZevUIManager::ZevDoEnable()
{
    // The routine ends by itself at full power, so enabling has to start it again. Stopping first
    // keeps a routine that is still running from being doubled.
    StopRoutine("ShowPowerTime");
    StartRoutine("ShowPowerTime", ShowPowerTime(Handle<buypowerZevUIManager>(*this)));
}

void buypowerZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(*this);
}

void buypowerZevUIManager::ZevAfterReloadValue()
{
    // A reload sends no request: it picks up what the pay cache holds now. Without a facade the
    // previous buyResp stays and is redrawn.
    if (ZevHttpWrapper* facade = Facade())
        buyResp = facade->State().payCache->ZevGetBuyPower();
    InitValue();
}

int32_t buypowerZevUIManager::Limit()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevBuyCount> row = facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
    return row ? row->pveCount : 0;
}

int64_t buypowerZevUIManager::FullPowerMs(int64_t nextPointMs, int32_t power, int32_t maxPower)
{
    // The countdown already covers one point, hence the minus one. With 100000 ms to the next
    // point and power 5 of 10, 4 further points give 100000 + 4 * 360000 = 1540000 ms, or 25:40.
    // The cast makes the arithmetic 64-bit. Power must be below the maximum, which ShowTime
    // ensures by returning earlier.
    return nextPointMs + (static_cast<int64_t>(maxPower) - power - 1) * PointMs;
}

void buypowerZevUIManager::InitValue()
{
    const ZevHttpWrapper* facade = Facade();
    if (GameObject* mark = activityMark.Get())
        mark->SetActive(facade && facade->ZevShowBuyPowerActivity());
    const int32_t limit = Limit();
    // Zeros stand in for the numbers until a buyResp is there, so the method can run at any time
    // after ZevInitOther.
    const int32_t num = buyResp ? buyResp->num : 0;
    const int32_t price = buyResp ? buyResp->price : 0;
    const int32_t bought = buyResp ? buyResp->buyCount : 0;
    SetText(descLabel, Format(kit::Loc("buyPower_des"), {FormatArg(num), FormatArg(price)}));
    SetText(countLabel, Format(kit::Loc("buyPower_todayCount"), {FormatArg(limit - bought), FormatArg(limit)}));
    // With a limit of 5 the button is enabled for 0 to 4 purchases and disabled from 5 on. A limit
    // of 0 disables it even when nothing was bought.
    ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), bought < limit, true);
}

// Sets both rows and the hint on each call, so it can switch the window in either direction.
// Without a player both numbers are 0, which counts as full.
bool buypowerZevUIManager::ShowTime()
{
    const ZevPlayerInfo* p = Player();
    const int32_t power = p ? p->power : 0;
    const int32_t maxPower = p ? p->maxPower : 0;
    // Power may lie above the maximum, for example 12 of 10, so equality would not be enough.
    const bool full = power >= maxPower;
    if (GameObject* row = nextRow.Get())
        row->SetActive(!full);
    if (GameObject* row = fullRow.Get())
        row->SetActive(!full);
    if (GameObject* hint = fullHint.Get())
        hint->SetActive(full);
    if (full)
        return false;
    const ZevHttpWrapper* facade = Facade();
    const int64_t next = facade ? facade->NextPowerTime() : 0;
    SetText(nextLabel, DurationText(next));
    SetText(fullLabel, DurationText(FullPowerMs(next, power, maxPower)));
    return true;
}

Routine buypowerZevUIManager::ShowPowerTime(Handle<buypowerZevUIManager> self)
{
    // The handle is resolved again after each wait, because the window may be destroyed during
    // that second; the raw pointer must not be carried across the co_await.
    while (buypowerZevUIManager* w = self.Get())
    {
        if (!w->ShowTime())
            co_return;
        co_await WaitSeconds(1.0f);
    }
}

// Refreshes the opener first and this window second. The recharge window receives this as its
// callback while the dialog lives.
void buypowerZevUIManager::UpdateValue()
{
    if (onUpdate)
        onUpdate();
    InitValue();
}

void buypowerZevUIManager::OnBuyBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!buyResp)
        return;
    // The count is checked before gold, so a player short of both is offered the VIP road first.
    // The limit is read anew here, not taken from the last redraw.
    if (buyResp->buyCount >= Limit())
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("buypowercountnotenough"), kit::Loc("cancel"), nullptr,
                         kit::Loc("vipup"),
                         WhileAlive(*this,
                                    [this]
                                    {
                                        auto pars = Pars::New();
                                        pars.Add(ActionPar(nullptr));
                                        pars.Add(Variant(false));
                                        GoRecharge(*this, pars, true);
                                    }),
                         false);
        return;
    }
    // Gold equal to the price is enough: at a price of 50, 50 passes and 49 leads to the recharge
    // offer.
    if (Gold() < buyResp->price)
    {
        ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         WhileAlive(*this,
                                    [this]
                                    {
                                        auto pars = Pars::New();
                                        // The recharge window may outlive this dialog: its refresh then tells the
                                        // opener.
                                        pars.Add(ActionPar(WhileAliveOr(
                                            *this, [this] { UpdateValue(); },
                                            [opener = onUpdate]
                                            {
                                                if (opener)
                                                    opener();
                                            })));
                                        GoRecharge(*this, pars, true);
                                    }),
                         false);
        return;
    }
    // The price is copied before sending because the reply replaces buyResp and may quote another
    // price. If 50 was shown at the click and the reply says 100, the reported spend is still 50.
    const int32_t price = buyResp->price;
    ZevBuyPower(*facade,
                WhileAlive(*this,
                           [this, price](const Ref<BuyResp>& resp)
                           {
                               if (resp && resp->success)
                                   GenSDKHelper::ReportSpend(price, Text("BuyPower"));
                               // An empty reply keeps the earlier buyResp, so InitValue redraws
                               // the known numbers instead of zeros.
                               if (resp)
                                   buyResp = resp;
                               InitValue();
                               if (onUpdate)
                                   onUpdate();
                               kit::Toast("buySuccess");
                           }),
                nullptr);
}

void buypowerZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The strings are the names the handlers are registered under; renaming a method does not change
// them.
ZEV_REGISTER_TYPE(buypowerZevUIManager)
    .Base<UIManager>()
    .Handler("OnBuyBtnZevClick", &buypowerZevUIManager::OnBuyBtnZevClick)
    .Handler("OnCloseBtnZevClick", &buypowerZevUIManager::OnCloseBtnZevClick);
} // namespace zev
