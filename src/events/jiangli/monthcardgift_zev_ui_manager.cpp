/*
 * Loads, shows and claims the month card's gift pack. The opener's parameters are stored first,
 * then ZevLoadValue puts the card into myResp and redraws the button, the count and the cells from
 * it. A click reads the same status again: 2 sends a claim, another non-zero value goes to the
 * recharge window, and 0 does nothing. After a claim is answered, the opener's refresh runs before
 * the window reloads itself, and the reload depends on the window having survived that refresh.
 */
#include "events/jiangli/monthcardgift_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/state/state_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
/// The recharge window, opened in place of the current one, then told to pick its card.
void BuyThroughPay(UIManager& from, void (payZevUIManager::*pick)())
{
    ZevPaySdk* sdk = StateHooks::paySdk;
    // On this branch the purchase ends here: with a player the role's details go to the SDK,
    // without one nothing is sent, and in both cases the recharge window stays closed.
    if (sdk && sdk->is3rdSubmit())
    {
        const ZevHttpWrapper* facade = kit::Facade();
        const ZevPlayerInfo* player = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
        if (player)
            sdk->submit(facade->ZevServerDbName(), facade->ZevServerName(), player->playerId, player->nickName,
                        player->Level, player->VipLevel);
        return;
    }
    // The pay window is looked up inside the callback, once the change of window is done. The
    // lambda holds the member pointer alone and not the window being left, and the cast skips the
    // pick when some other window is current.
    from.ZevChangeWindow(Handle<GameObject>(from.gameObject()), Text("ui_win_pay"), UIManager::Pars::New(), false,
                         [pick]
                         {
                             UIController* controller = UIController::instance();
                             UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                             if (auto* pay = dynamic_cast<payZevUIManager*>(current))
                                 (pay->*pick)();
                         });
}
} // namespace

void monthcardgiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    despCountLabel = services::LabelAt(root, 0);
    btnlabel = services::LabelAt(root, 1);
    btn = services::ObjectAt(root, 0);
    receiveList = CellsAt(root, 1);
    // Both effects are fields of GiftPackWindow, whose ZevDoShowUI plays them and skips an empty
    // handle.
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
}

void monthcardgiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0)
    {
        // With one parameter isMain becomes false; with none, both fields keep their earlier
        // values.
        onUpdate = ParAction(pars[0]);
        isMain = pars.Count() > 1 && pars[1].AsBool(false);
    }
    kit::CacheThenLoad(*this, {"ui_item_receiveditem"}, &monthcardgiftZevUIManager::ZevLoadValue,
                       std::move(onFinished));
}

void monthcardgiftZevUIManager::ZevLoadValue(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (facade)
        ZevInitMonthCard(*facade, [this](const Ref<ZevMonthCardResp>& card) { myResp = card; });
    // Without a card the status counts as 0. Status 2 gives an enabled button with the claim text,
    // 1 an enabled button with the buy text, and 0 a disabled button with the buy text.
    const int32_t status = myResp ? myResp->monthCardGiftStatus : 0;
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(btn.Get(), status != 0, false);
    SetText(btnlabel, kit::Loc(status == 2 ? "monthCardGift_lingqu" : "monthCardGift_buy"));
    SetText(despCountLabel, kit::LocFormat("monthcard_curBuyCount", std::to_string(myResp ? myResp->count : 0)));
    ZevBindValue();
    if (onFinished)
        onFinished();
}

void monthcardgiftZevUIManager::ZevBindValue()
{
    // A missing card passes an empty list, which hides the four cells.
    BindCells(receiveList, myResp ? myResp->buyItemList : List<Ref<ZevRewardItem>>());
}

void monthcardgiftZevUIManager::ZevUpdateValue()
{
    // The opener's update may close the window.
    const auto tellOpener = [this]
    {
        if (onUpdate)
            onUpdate();
    };
    // The reload touches this window's fields, so it has to wait for the check. It passes nullptr
    // because nobody waits for this load to finish, and ZevLoadValue tests for that.
    if (StillAliveAfter(*this, tellOpener))
        ZevLoadValue(nullptr);
}

void monthcardgiftZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    const int32_t status = myResp ? myResp->monthCardGiftStatus : 0;
    if (status == 2)
    {
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        // Taken before the request, so that ReportGain can compare the gold held before and after
        // the claim.
        const ClaimNote note = NoteClaim();
        ZevGetMonthCardGift(*facade,
                            WhileAlive(*this,
                                       [this, note](const Ref<ZevRewardMonthCardGiftResp>& resp)
                                       {
                                           // A failed claim skips the report and the popup but
                                           // still reaches ZevUpdateValue, which redraws the
                                           // button from the card.
                                           if (resp && resp->success)
                                           {
                                               ReportGain(note, "MonthCardGift");
                                               ShowReceived(gameObject(), viewObj, resp->rewardItemList, note.names,
                                                            false);
                                           }
                                           // Last on purpose: the opener's refresh may close the
                                           // window, and ShowReceived above still needs its object
                                           // and viewObj.
                                           ZevUpdateValue();
                                       }),
                            nullptr);
    }
    else if (status != 0)
        BuyThroughPay(*this, &payZevUIManager::ClickMonthCard);
}

void monthcardgiftZevUIManager::OnDetailsBtnZevClick(const Variant& sender)
{
    // From the main city the details button goes on to the reward centre; otherwise it steps back
    // to where the window was opened from.
    if (isMain)
        ZevChangeWindow(sender.AsHandle<GameObject>(), Text("ui_win_jiangli"), Pars(), false, nullptr);
    else
        ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

ZEV_REGISTER_TYPE(monthcardgiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnLingquBtnZevClick", &monthcardgiftZevUIManager::OnLingquBtnZevClick)
    .Handler("OnDetailsBtnZevClick", &monthcardgiftZevUIManager::OnDetailsBtnZevClick)
    .Handler("OnCloseBtnZevClick", &monthcardgiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
