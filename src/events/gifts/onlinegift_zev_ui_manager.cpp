/*
 * Runs a timed gift window that shows one or two rewards, counts down to the next claim and sends
 * it. Opening and reloading both request the state; the reply is kept in myResp and drawn by
 * ZevLoadValue, which restarts the ShowTime routine. That routine reads nextTime once a second and
 * enables the claim button when it is zero or less. A claim's reply replaces the state and goes
 * through the same redraw.
 */
#include "events/gifts/onlinegift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "events/facade_reads.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using OnlinegiftWindow = onlinegiftZevUIManager;
using namespace events;

namespace
{
// Activates the cell first, because a state with one reward may have hidden it. The position is
// local to the parent, with y and z set to 0.
void Place(const Handle<ZevPayGiftItemRewardProp>& cell, float x, const Ref<ZevRewardItem>& item)
{
    if (ZevPayGiftItemRewardProp* c = cell.Get())
    {
        c->gameObject().SetActive(true);
        c->gameObject().transform().SetLocalPosition({x, 0, 0});
        c->ZevBindValue(item, true);
    }
}
} // namespace

// Starts from an empty state and not from null, so code that runs before the first reply has
// something to read.
onlinegiftZevUIManager::onlinegiftZevUIManager() : myResp(MakeRef<ZevOnlineGiftResp>()) {}

// Pads to two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
Text OnlinegiftWindow::ZevCompleteZero(int64_t num)
{
    return Text(num < 10 ? "0" + std::to_string(num) : std::to_string(num));
}

// Drops any part below a second, so 125999 becomes 125 seconds and "02:05". Minutes do not roll
// over into hours: 3600000 gives "60:00". Zero or less gives "00:00".
Text OnlinegiftWindow::WaitText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    return Text(Format(
        "{0}:{1}", {FormatArg(ZevCompleteZero(seconds / 60).str()), FormatArg(ZevCompleteZero(seconds % 60).str())}));
}

void OnlinegiftWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    reward0 = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 0));
    reward1 = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 1));
    lingquBtn = services::ObjectAt(root, 2);
    time = services::LabelAt(root, 0);
}

void OnlinegiftWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    onUpdate = pars && pars.Count() > 0 ? ParAction(pars[0]) : std::function<void()>();
    // Only starts the request; onFinished runs without waiting for the reply, which fills the
    // window later.
    ZevAfterReloadValue();
    if (onFinished)
        onFinished();
}

void OnlinegiftWindow::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitOnlineGift(*facade,
                      WhileAlive(*this,
                                 [this](const Ref<ZevOnlineGiftResp>& state)
                                 {
                                     // A null reply keeps the state already held and skips the
                                     // redraw.
                                     if (state)
                                     {
                                         myResp = state;
                                         ZevLoadValue();
                                     }
                                 }),
                      nullptr);
}

void OnlinegiftWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void OnlinegiftWindow::ZevLoadValue()
{
    // While the window is inactive nothing is drawn and no countdown is started.
    if (!gameObject().activeInHierarchy() || !myResp)
        return;
    const auto& items = myResp->rewarItemList;
    const size_t n = items ? items.Count() : 0;
    // A single reward is centred and the second cell hidden; a pair sits at -60 and 60. Any other
    // count leaves both cells as they are.
    if (n == 1)
    {
        Place(reward0, 0, items[0]);
        SetActive(reward1, false);
    }
    else if (n == 2)
    {
        Place(reward0, -60, items[0]);
        Place(reward1, 60, items[1]);
    }
    // Ends the old countdown before anything else is decided, so a redraw does not leave two
    // running and a late tick can't overwrite the all-received text.
    StopRoutine("ShowTime");
    if (myResp->allRecieved)
    {
        ZevButtonHelper::ZevSetButtonEnabledOrange(lingquBtn.Get(), false, false);
        SetText(time, Localized("onlinegiftallreceived"));
        return;
    }
    StartRoutine("ShowTime", ShowTime());
}

Routine OnlinegiftWindow::ShowTime()
{
    // The state is read afresh on each pass, so a newer myResp or a changed nextTime shows at the
    // next tick. This routine only reads the time and does not lower it.
    while (myResp)
    {
        if (myResp->nextTime <= 0)
        {
            SetText(time, "");
            ZevButtonHelper::ZevSetButtonEnabledOrange(lingquBtn.Get(), true, false);
            co_return;
        }
        SetText(time, WaitText(myResp->nextTime));
        ZevButtonHelper::ZevSetButtonEnabledOrange(lingquBtn.Get(), false, true);
        co_await WaitSeconds(1);
    }
}

void OnlinegiftWindow::ZevUpdateValue()
{
    // The opener's action runs before the window's own redraw, and is empty if no parameter was
    // given.
    if (onUpdate)
        onUpdate();
    ZevLoadValue();
}

void OnlinegiftWindow::OnLingquBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!myResp || !facade)
        return;
    // The state is checked again on the click and not left to the button. Each of these two
    // refusals shows a toast and sends nothing.
    if (myResp->allRecieved)
    {
        kit::ToastText(Localized("onlinegiftallreceived"));
        return;
    }
    if (myResp->nextTime > 0)
    {
        kit::ToastText(Localized("onlinegifttime"));
        return;
    }
    // Gold and rewards are taken before the request. The reply may replace myResp and its reward
    // list with it, so the popup needs its own list of what was claimed.
    const int32_t goldBefore = PlayerGold();
    auto rewards = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevRewardItem>& item : myResp->rewarItemList)
        rewards.Add(item);
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetOnlineGiftWithSuccess(
        *facade,
        WhileAlive(*this,
                   [this, goldBefore, rewards, names](bool success, const Ref<ZevOnlineGiftResp>& state)
                   {
                       // Only a gain is reported: 100 before and 150 after passes on 50 with 150
                       // as the new total, and an unchanged amount passes on nothing.
                       const int32_t gold = PlayerGold();
                       if (gold > goldBefore)
                           if (GenSDKHelper* sdk = GenSDKHelper::instance())
                               sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore, Text("OnlineGift"), gold);
                       if (state)
                           myResp = state;
                       // A refused claim only refreshes: the popup shows what was granted.
                       if (success)
                           ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, rewards, names,
                                             WhileAlive(*this,
                                                        [this](Handle<GameObject> view)
                                                        {
                                                            // An empty handle keeps the view from an earlier
                                                            // popup.
                                                            if (view)
                                                                viewObj = view;
                                                        }),
                                             false);
                       // Stopped here as well, because ZevLoadValue returns before its own stop
                       // when the window is inactive.
                       StopRoutine("ShowTime");
                       ZevUpdateValue();
                   }),
        nullptr);
}

void OnlinegiftWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The click methods are registered by name, so a rename has to keep these strings in step with
// whatever binds to them.
ZEV_REGISTER_TYPE(onlinegiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnLingquBtnZevClick", &onlinegiftZevUIManager::OnLingquBtnZevClick)
    .Handler("OnCloseBtnZevClick", &onlinegiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
