/*
 * Shows the lifetime card's rewards and lets the player buy the card or claim its gift with one
 * button. LoadValue fetches the card, and its status sets the button's state and label as well as
 * the branch a click takes. A claim notes the owned names first, then shows the rewards, tells the
 * opener, reloads the card and unlocks destinies for new generals. The unlocking also runs when
 * the window has closed before the reply.
 */
#include "events/jiangli/life_time_card_gift_zev_ui_manager.h"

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
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// A null text is ruled out before str() is read. Searching backwards from position 0 can match
// only at the start, so "soul_x" passes for "soul_" and "my_soul_x" does not.
bool StartsWith(const Text& text, std::string_view prefix)
{
    return !text.IsNull() && text.str().rfind(prefix, 0) == 0;
}
} // namespace

void LifeTimeCardGiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    desp = services::LabelAt(root, 0);
    btnlabel = services::LabelAt(root, 1);
    btn = services::ObjectAt(root, 0);
    receiveList = CellsAt(root, 1);
    showSkillBtn = services::ObjectAt(root, 5);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
}

void LifeTimeCardGiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The opener's update is optional; without parameters onUpdate is left as it is, and
    // UpdateValue tests it before calling.
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    kit::CacheThenLoad(*this, {"ui_item_receiveditem"}, &LifeTimeCardGiftZevUIManager::LoadValue,
                       std::move(onFinished));
}

void LifeTimeCardGiftZevUIManager::LoadValue(Action onFinished)
{
    if (ZevHttpWrapper* facade = kit::Facade())
        InitLifeTimeCard(*facade, [this](const Ref<LifeTimeCardResp>& card) { myResp = card; });
    // Without a response the status counts as 0, which disables the button; any other value
    // enables it. Status 2 labels it as a claim, the rest as a purchase.
    const int32_t status = myResp ? myResp->lifeTimeCardGiftStatus : 0;
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(btn.Get(), status != 0, false);
    SetText(btnlabel, kit::Loc(status == 2 ? "monthCardGift_lingqu" : "monthCardGift_buy"));
    BindValue();
    // Called even when there is no facade or card, so whoever waits for the window is released.
    // UpdateValue passes null here, hence the test.
    if (onFinished)
        onFinished();
}

void LifeTimeCardGiftZevUIManager::BindValue()
{
    // Without a card this is a null list, which is why the loop below is guarded.
    const List<Ref<ZevRewardItem>> items = myResp ? myResp->buyItemList : List<Ref<ZevRewardItem>>();
    BindCells(receiveList, items);
    if (items)
        for (const Ref<ZevRewardItem>& item : items)
            if (item && StartsWith(item->itemName, "soul_"))
            {
                // The prefix "soul_" is 5 characters long, so "soul_abc" leaves "abc". Only the
                // first such item counts, and its name is what the skill button opens.
                wuJiangName = Text(item->itemName.str().substr(5));
                break;
            }
    SetActive(showSkillBtn, !wuJiangName.IsNullOrEmpty());
}

void LifeTimeCardGiftZevUIManager::UpdateValue()
{
    // The opener's update may close the window.
    const auto tellOpener = [this]
    {
        if (onUpdate)
            onUpdate();
    };
    // The reload touches members, so it is skipped if the opener's update closed the window.
    if (StillAliveAfter(*this, tellOpener))
        LoadValue(nullptr);
}

void LifeTimeCardGiftZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    const int32_t status = myResp ? myResp->lifeTimeCardGiftStatus : 0;
    // Covers both a card with status 0 and a click before any response has arrived.
    if (status == 0)
        return;
    if (status != 2)
    {
        const ZevPaySdk* sdk = StateHooks::paySdk;
        const ZevHttpWrapper* facade = kit::Facade();
        // With such an SDK the player's data goes to submit and the pay window is not opened, even
        // if no player info is available.
        if (sdk && sdk->is3rdSubmit())
        {
            const ZevPlayerInfo* player = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
            if (player)
                StateHooks::paySdk->submit(facade->ZevServerDbName(), facade->ZevServerName(), player->playerId,
                                           player->nickName, player->Level, player->VipLevel);
            return;
        }
        ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_pay"), Pars::New(), false,
                        []
                        {
                            UIController* controller = UIController::instance();
                            // The current window is looked up only once the change has run; if it
                            // is not the pay window, the cast gives null and nothing is clicked.
                            if (auto* pay =
                                    dynamic_cast<payZevUIManager*>(controller ? controller->uiManager.Get() : nullptr))
                                pay->ClickLifeTimeCard();
                        });
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Noted before the request, because the generals in the reply are judged new against the names
    // owned up to now.
    const ClaimNote note = NoteClaim();
    // The generals the card gave that the player did not own unlock their destinies, the window open or not.
    auto unlockNewGenerals = [note](const Ref<RewardLifeTimeCardGiftResp>& resp)
    {
        if (!resp || !resp->rewardItemList)
            return;
        auto fresh = List<Text>::New();
        for (const Ref<ZevRewardItem>& item : resp->rewardItemList)
            if (item && StartsWith(item->itemName, "wujiang_"))
            {
                // If the reply holds wujiang_a and wujiang_b and note.names already has wujiang_a,
                // only wujiang_b ends up in fresh. With no noted names, every general in the reply
                // counts as new.
                const bool owned =
                    note.names && std::find(note.names.begin(), note.names.end(), item->itemName) != note.names.end();
                if (!owned)
                    fresh.Add(item->itemName);
            }
        if (fresh.Count() > 0)
            ZevDestinyHelper::ZevShowUnlockedDestines(fresh);
    };
    // The first callback serves a living window, the second a closed one, so the unlocking happens
    // on either path.
    GetLifeTimeCardGift(*facade,
                        WhileAliveOr(
                            *this,
                            [this, note, unlockNewGenerals](const Ref<RewardLifeTimeCardGiftResp>& resp)
                            {
                                if (resp && resp->success)
                                {
                                    ReportGain(note, "LifeTimeCardGift");
                                    // Needs the window, so it comes before UpdateValue, whose
                                    // opener call may close it.
                                    ShowReceived(gameObject(), viewObj, resp->rewardItemList, note.names, false);
                                }
                                // Runs after a refused claim too, which brings the button back in
                                // line with the card's current status.
                                UpdateValue();
                                // Captures only note and not the window, so it can still run after
                                // UpdateValue has closed it.
                                unlockNewGenerals(resp);
                            },
                            unlockNewGenerals),
                        nullptr);
}

void LifeTimeCardGiftZevUIManager::OnShowSkillBtnZevClick(const Variant& sender)
{
    events::ShowGeneralSkills(*this, wuJiangName, sender);
}

ZEV_REGISTER_TYPE(LifeTimeCardGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnLingquBtnZevClick", &LifeTimeCardGiftZevUIManager::OnLingquBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &LifeTimeCardGiftZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnCloseBtnZevClick", &LifeTimeCardGiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
