/*
 * Runs a window that sells gift packs of up to three paid tiers and claims a tier's rewards once
 * it is paid. ZevInitOther resolves the widgets by template index, and ZevDoInitShow chooses
 * curResp and fills the pack list. A pack click goes through BindPack, which fills the tabs and
 * turns to tier 0; OnPageChange then sets curTabItem, the tier that the button, payment and claim
 * code all work on. Claim sends the request and, when the reply comes, refreshes the list and
 * button before it shows the received items. ShowTime runs beside this as a loop that redraws the
 * remaining times once a second.
 */
#include "events/gifts/condition_gift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/payment_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "events/gifts/condition_gift_list.h"
#include "events/gifts/condition_gift_prop.h"
#include "events/gifts/condition_gift_reward_item.h"
#include "events/gifts/condition_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "resources/object_cache.h"
#include "shop/pay/zev_pay_start.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using namespace events;

namespace
{
// RestartTime stops and starts the countdown under this one name; with two different names the old
// loop would go on beside the new one.
constexpr const char* TimeRoutine = "ShowTime";

// Length of the detail panel's slide, compared in MoveDetail with the difference of two
// Time::realTime readings.
constexpr float MoveSeconds = 0.3f;

/// Whole hours (the total), minutes and seconds of a remaining time, each of at least two digits.
std::string LeaveText(const char* key, int64_t ms)
{
    // Integer division drops the part below a second, and the hours are not wrapped into days:
    // 93784000 ms is 93784 s, which gives 26 hours, 3 minutes and 4 seconds.
    const int64_t total = ms / 1000;
    return Format(kit::Loc(key),
                  {FormatArg(static_cast<int32_t>(total / 3600)), FormatArg(static_cast<int32_t>(total / 60 % 60)),
                   FormatArg(static_cast<int32_t>(total % 60))});
}

// Moves an object sideways only: y is kept and z is written as 0. A null object is ignored, so
// callers can pass an unchecked Handle::Get().
void SetX(GameObject* object, float x)
{
    if (!object)
        return;
    const Vector3 p = object->transform().localPosition();
    object->transform().SetLocalPosition({x, p.y, 0});
}
} // namespace

// Every number here is a position in the template's containers, so a reordered template binds the
// wrong widget without an error. Later code tests the handles it dereferences, because a slot may
// yield nothing.
void ConditionGiftZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (GameObject* object = services::ObjectAt(root, i).Get())
        {
            // A component already on the cell is reused and one is added only if it is absent, so
            // a cell does not end up with two.
            auto* cell = object->GetComponent<ConditionGiftRewardItem>();
            rewards[i] =
                Handle<ConditionGiftRewardItem>(cell ? *cell : object->AddComponent<ConditionGiftRewardItem>());
        }
    payBtn = services::ObjectAt(root, 4);
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        // Tabs and captions run in parallel from different offsets: i = 2 takes object 7 and label
        // 3.
        tabs[i] = services::ObjectAt(root, 5 + i);
        tabLabels[i] = services::LabelAt(root, 1 + i);
    }
    if (GameObject* object = services::ObjectAt(root, 8).Get())
    {
        auto* list = object->GetComponent<ConditionGiftList>();
        conditionGiftList = Handle<ConditionGiftList>(list ? *list : object->AddComponent<ConditionGiftList>());
    }
    detailBtn = services::ObjectAt(root, 9);
    detailPanel = services::ObjectAt(root, 10);
    showSkillBtn = services::ObjectAt(root, 11);
    detailArrow = services::ObjectAt(root, 12);
    payLabel = services::LabelAt(root, 0);
    timeLabel = services::LabelAt(root, 4);
    descLabel = services::LabelAt(root, 5);
    worthLabel = services::LabelAt(root, 6);
    detailLabel = services::LabelAt(root, 7);
    oriPriceLabel = services::LabelAt(root, 8);
    boughtLabel = services::LabelAt(root, 9);
    texture = jiangli::TextureAt(root, 0);
    pageTable = jiangli::PageTableAt(root, 0);
    fx = jiangli::FxAt(root, 0);
    fx2 = jiangli::FxAt(root, 1);
    // The callbacks are attached after the lookups above, because both handles are still empty
    // before them and the connection would be skipped.
    if (ConditionGiftList* list = conditionGiftList.Get())
        list->SetOnDetailZevClick(Weak(*this, &ConditionGiftZevUIManager::ConditionGiftItemClick));
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &ConditionGiftZevUIManager::OnPageChange);
}

// Chooses the pack to show, then leaves the work on the list to a callback that runs once the row
// asset is cached. Each way through that callback calls onFinished if it is set, so the caller
// waiting for the window to open is answered even when there is no pack.
void ConditionGiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    allResps = facade ? ZevGetConditionGiftResps(*facade) : List<Ref<ZevConditionGiftResp>>::New();
    // The pack passed as a parameter wins; the first listed one is taken only if that gives null.
    // With neither, curResp stays null and the callback below goes back.
    curResp = pars && pars.Count() > 0 ? pars[0].AsShared<ZevConditionGiftResp>() : nullptr;
    if (!curResp && allResps && allResps.Count() > 0)
        curResp = allResps[0];
    // The first function is for a window that still exists when loading ends. The second is for
    // one that is gone, so it captures onFinished alone and touches no member.
    auto loaded = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            if (!curResp)
            {
                // Nothing to offer: the window has no pack to show, so it steps back as soon as it is shown.
                LogWarning("ConditionGiftZevUIManager: no condition pack to show; going back");
                // onFinished is foreign code and may end this window, so the step back, which uses
                // gameObject(), depends on the result of the check.
                if (StillAliveAfter(*this,
                                    [&onFinished]
                                    {
                                        if (onFinished)
                                            onFinished();
                                    }))
                    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
                return;
            }
            if (ConditionGiftList* list = conditionGiftList.Get())
            {
                // The list receives its packs before the checked value is set, so that the value
                // can refer to an entry the list already holds.
                list->UpdateList(allResps, 0, false);
                list->Reposition();
                list->SetZevCheckedValue(curResp);
            }
            if (onFinished)
                onFinished();
        },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    // Without a cache the callback runs at once, inside this call, so the window still opens.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_conditionGift"});
    else
        loaded();
}

void ConditionGiftZevUIManager::ZevDoEnable()
{
    // Each handle is tested on its own, so a template that lacks one effect still plays the other.
    for (const Handle<UI3DFX>& effect : {fx, fx2})
        if (UI3DFX* played = effect.Get())
            played->Play();
}

void ConditionGiftZevUIManager::ZevdoUnhide()
{
    // The base class goes first because RestartTime starts nothing while the object is inactive in
    // the hierarchy.
    UIManager::ZevdoUnhide();
    if (curResp)
        RestartTime();
}

// Stopping comes before the activity test, so there is at most one countdown, and an inactive
// window is left with none.
void ConditionGiftZevUIManager::RestartTime()
{
    StopRoutine(TimeRoutine);
    if (gameObject().activeInHierarchy())
        StartRoutine(TimeRoutine, ShowTime(Handle<ConditionGiftZevUIManager>(*this)));
}

// Switches the window to another pack; null keeps the present one. curResp must be set before the
// two calls, since BindPack reads it and the new countdown draws that pack's time in its first
// pass instead of waiting out the old loop's second.
void ConditionGiftZevUIManager::ConditionGiftItemClick(const Ref<ZevConditionGiftResp>& pack)
{
    if (!pack)
        return;
    curResp = pack;
    BindPack();
    RestartTime();
}

// Fills what belongs to the pack as a whole, namely tabs and picture, and leaves everything that
// depends on one tier to OnPageChange.
void ConditionGiftZevUIManager::BindPack()
{
    if (!curResp)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    const List<Ref<ZevConditionGiftTab>>& tiers = curResp->conditionGiftTabs;
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        // The tier list may be null or shorter than the tabs: with two tiers, tab 2 gets null here
        // and is hidden. Tiers after the third have no tab.
        const Ref<ZevConditionGiftTab> tier = tiers && i < tiers.Count() ? tiers[i] : nullptr;
        SetActive(tabs[i], tier != nullptr);
        if (!tier)
            continue;
        SetText(tabLabels[i], tier->title1);
        // Tiers short of status 2 are reported under their tradeId, the same key OnPayBtnZevClick
        // looks up in allConditionTradeDic before it starts an order.
        if (facade && tier->status != 2)
            facade->OfferConditionTrade(tier->tradeId); // an entry already there stays
    }
    if (TextureLoader* loader = texture.Get())
        loader->reload(curResp->textureName,
                       [](ui::TextureWidget* widget)
                       {
                           if (widget)
                               widget->MakePixelPerfect();
                       });
    // A new pack starts at its first tier. Without a pager nothing would call OnPageChange, so it
    // is called directly and curTabItem still moves to the new pack.
    if (UIPageTable* table = pageTable.Get())
        table->Check(0, true);
    else
        OnPageChange(0, {});
}

// Makes the tier at index current and redraws all that depends on it: reward cells, texts, button,
// skill button and details. It is the pager's doOnShow handler and is also called by BindPack when
// there is no pager.
void ConditionGiftZevUIManager::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    if (!curResp)
        return;
    const List<Ref<ZevConditionGiftTab>>& tiers = curResp->conditionGiftTabs;
    if (index >= 0 && index <= 2 && tiers && static_cast<std::size_t>(index) < tiers.Count())
        curTabItem = tiers[index];
    if (!curTabItem)
        return;
    const List<Ref<ZevRewardItem>>& items = curTabItem->rewardItems;
    // Number of cells to show: a null list gives 0, and five rewards give 3 because there are only
    // three cells.
    const std::size_t n = std::min<std::size_t>(items ? items.Count() : 0, rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        ConditionGiftRewardItem* cell = rewards[i].Get();
        if (!cell)
            continue;
        cell->gameObject().SetActive(i < n);
        if (i >= n)
            continue;
        const List<Text>& effects = curTabItem->fxList;
        // A tier with fewer effect names than rewards leaves the rest without one.
        const Text effect = effects && i < effects.Count() ? effects[i] : Text("");
        cell->ZevBindValue(items[i], effect);
        // Centres the row around x = 0 with 120 units between cells: three rewards lie at -120, 0
        // and 120, two at -60 and 60, one at 0. The casts to signed matter, because the unsigned
        // subtraction would wrap for the cells left of the centre.
        cell->gameObject().transform().SetLocalPosition(
            {static_cast<float>((2 * static_cast<int32_t>(i) - (static_cast<int32_t>(n) - 1)) * 60), 0, 0});
    }
    SetText(descLabel, curTabItem->desc);
    SetText(worthLabel, Format(kit::Loc("conditionGift_worthDesc"), {FormatArg(curTabItem->worth)}));
    SetButton();
    // Testing n first keeps items[0] from being read when the list is null or empty.
    const Text first = n > 0 && items[0] ? items[0]->itemName : Text("");
    // Only the first reward decides whether skills can be shown. A "wujiang_" name is kept whole,
    // while "soul_" loses its five characters, so "soul_abc" becomes "abc". Any other name clears
    // wuJiangName, which hides the skill button below.
    if (StartsWith(first, "wujiang_"))
        wuJiangName = first;
    else if (StartsWith(first, "soul_"))
        wuJiangName = Text(first.str().substr(5));
    else
        wuJiangName = Text("");
    SetActive(showSkillBtn, !wuJiangName.IsNullOrEmpty());
    SetActive(detailBtn, !curTabItem->detail.IsNullOrEmpty());
    SetText(detailLabel, curTabItem->detail);
}

// Draws the pay button from the tier's status: 0 shows the price and the list price, 1 the claim
// caption, anything else the bought caption. It has to run again whenever curTabItem or its status
// changes, as OnPageChange and Claim do.
void ConditionGiftZevUIManager::SetButton()
{
    if (!curTabItem)
        return;
    const int32_t status = curTabItem->status;
    SetActive(payLabel, status == 0);
    SetActive(oriPriceLabel, status == 0);
    SetActive(boughtLabel, status != 0);
    if (status == 0)
    {
        SetText(payLabel, Format(kit::Loc("condition_payPrice"), {FormatArg(curTabItem->price)}));
        SetText(oriPriceLabel, Format(kit::Loc("condition_oriPrice"), {FormatArg(curTabItem->oriPrice)}));
    }
    else
        SetText(boughtLabel, kit::Loc(status == 1 ? "conditionGift_receive" : "conditionGift_hasBuy"));
    GameObject* button = payBtn.Get();
    if (!button)
        return;
    // Status 1 keeps the button live because the same button then claims the paid tier; only
    // status 2 turns the collider off and changes the sprite.
    const bool enabled = status != 2;
    if (auto* collider = button->GetComponentInChildren<ui::BoxCollider>(true))
        collider->SetEnabled(enabled);
    // The first sprite of a container is preferred; without a container, or with an empty one, the
    // first sprite found among the children takes the same name.
    if (const auto* sprites = button->GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        events::SetSprite(sprites->sprites[0], enabled ? "ui_lb_btn2" : "ui_lb_btn3", false);
    else if (auto* sprite = button->GetComponentInChildren<ui::Sprite>(true))
        sprite->spriteName = enabled ? "ui_lb_btn2" : "ui_lb_btn3";
}

// Static and given a handle instead of this, because the routine sleeps between passes and the
// window may be gone when it wakes. The pointer is fetched anew in each pass and must not be
// carried across the wait.
Routine ConditionGiftZevUIManager::ShowTime(Handle<ConditionGiftZevUIManager> self)
{
    if (ConditionGiftZevUIManager* window = self.Get())
        SetActive(window->timeLabel, true);
    for (;;)
    {
        ConditionGiftZevUIManager* window = self.Get();
        if (!window)
            co_return;
        if (const Ref<ZevConditionGiftResp> pack = window->curResp)
        {
            // At zero or below, a literal 0 is formatted, so a negative leaveTime never reaches
            // the label.
            if (pack->leaveTime > 0)
            {
                if (window->enabled())
                    SetText(window->timeLabel, TwoDigitFormat("conditionGift_leavetime", pack->leaveTime));
            }
            else
                SetText(window->timeLabel, LeaveText("conditionGift_leavetime", 0));
        }
        // The list rows are updated from this same loop, so they need no timer of their own; rows
        // that are gone or carry no ConditionGiftProp are passed over.
        if (ConditionGiftList* list = window->conditionGiftList.Get())
            for (const Handle<GameObject>& row : list->ZevItems())
                if (GameObject* object = row.Get())
                    if (auto* prop = object->GetComponent<ConditionGiftProp>())
                        prop->ZevUpdateTime();
        co_await WaitSeconds(1.0f);
    }
}

// One button serves to pay and to claim, and the tier's status decides. Status 2 only shows a
// notice, status 1 claims at once, and what remains goes on to an order.
void ConditionGiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    if (ZevIsNoPay())
    {
        kit::Toast("payfunctionnotopen");
        return;
    }
    if (!curTabItem)
        return;
    if (curTabItem->status == 2)
    {
        kit::Toast("conditionGift_hasReceivedTips");
        return;
    }
    if (curTabItem->status == 1)
    {
        // No order is started on this path and oldVip is not refreshed, so the VIP comparison is
        // left out.
        Claim(false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // An entry holding false ends the press with a notice instead of another order; a missing
    // entry or one holding true lets the payment go on.
    const auto paid = facade->PlayerFields().allConditionTradeDic.find(curTabItem->tradeId);
    if (paid != facade->PlayerFields().allConditionTradeDic.end() && !paid->second)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("condtionGift_hasPayTips"), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), nullptr, false);
        return;
    }
    // A payment still with the platform may never answer, so a second press starts a second order.
    oldVip = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
    auto item = MakeRef<ZevGiftItem>();
    item->id = curTabItem->tradeId;
    item->itemId = ZevGetPayItemMapID(*facade, curTabItem->itemId);
    item->price = curTabItem->price;
    item->count = 0;
    // Copied because the player may turn to another tier before the order is answered, and the
    // booking must name the tier that was ordered.
    const int32_t tradeId = curTabItem->tradeId;
    // A paid order is booked whether the window lives or not; only the claim needs it.
    ZevStartPayment(*facade, item,
                    [tradeId, claim = WhileAlive(*this, [this] { Claim(true); })](const Ref<ZevCheckOrderResp>& resp)
                    {
                        // An absent or unsuccessful answer neither books the trade nor claims it.
                        if (!resp || !resp->success)
                            return;
                        // The facade is looked up again because this runs later and must not rely
                        // on the window. Booking comes before the claim.
                        if (ZevHttpWrapper* f = kit::Facade())
                            f->PayConditionTrade(tradeId);
                        claim();
                    });
}

// Requests the current tier's rewards and handles the reply. It is reached from a press on a paid
// tier and from a finished payment; only the latter passes vipCheck as true.
void ConditionGiftZevUIManager::Claim(bool vipCheck)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!curTabItem)
        return;
    // Holds the claimed tier for the reply, as curTabItem can change while the request is under
    // way.
    const Ref<ZevConditionGiftTab> tier = curTabItem;
    // Read before the request goes out, so the names handed to the item view do not come from a
    // lookup made after the claim.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevBuyConditionGift(
        *facade, tier,
        WhileAlive(*this,
                   [this, tier, names, vipCheck](const Ref<ConditionalRewardResp>& reply)
                   {
                       rewardResp = reply;
                       // Points curTabItem at the tier in curResp that has the claimed tradeId, so
                       // the button below is drawn from the pack's own entry. If none matches,
                       // curTabItem stays as it is.
                       if (curResp)
                           for (const Ref<ZevConditionGiftTab>& t : curResp->conditionGiftTabs)
                               if (t && t->tradeId == tier->tradeId)
                                   curTabItem = t;
                       if (ConditionGiftList* list = conditionGiftList.Get())
                           list->ZevUpdateValue(curResp);
                       // The list and the button are refreshed before success is tested, so a
                       // refused claim redraws them too.
                       SetButton();
                       if (!reply || !reply->success)
                           return;
                       if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                           bar->UpdateValue();
                       // After a granted claim the button is blocked whatever status SetButton has
                       // just read, so a second press cannot send the claim again.
                       if (GameObject* button = payBtn.Get())
                           if (auto* collider = button->GetComponentInChildren<ui::BoxCollider>(true))
                               collider->SetEnabled(false);
                       SetText(timeLabel, kit::Loc("conditionGift_hasBuy"));
                       const List<Ref<ZevRewardItem>> items = curTabItem ? curTabItem->rewardItems : tier->rewardItems;
                       ZevReceivedItemView::ShowReceivedItemView(&gameObject(), viewObj.Get(), items, names,
                                                                 WhileAlive(*this,
                                                                            [this](GameObject* view)
                                                                            {
                                                                                // Kept because the next claim passes this view in
                                                                                // again through viewObj.
                                                                                if (view)
                                                                                    viewObj = Handle<GameObject>(*view);
                                                                            }),
                                                                 WhileAlive(*this,
                                                                            [this, vipCheck]
                                                                            {
                                                                                if (vipCheck)
                                                                                    ZevCheckVip();
                                                                            }),
                                                                 false);
                   }),
        nullptr);
}

// Compares the level noted just before the payment with the one in the claim's reply. Going from 3
// to 4 opens the level-up window with 3 as its parameter; an equal level, or a reply without
// player info, opens nothing.
void ConditionGiftZevUIManager::ZevCheckVip()
{
    if (!rewardResp || !rewardResp->playerInfo || oldVip >= rewardResp->playerInfo->VipLevel)
        return;
    auto pars = Pars::New();
    pars.Add(Variant(oldVip));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_viplevelup"), pars, true, nullptr);
}

// Each press flips isClose. The first one sets it to true, turns the arrow by 180 degrees and
// slides the panel from x = 150 to -150; the next does the reverse.
void ConditionGiftZevUIManager::OnDetailBtnZevClick(const Variant&)
{
    isClose = !isClose;
    if (GameObject* arrow = detailArrow.Get())
        arrow->transform().SetLocalEulerAngles({0, 0, isClose ? 180.0f : 0.0f});
    const float start = isClose ? 150.0f : -150.0f;
    const float target = isClose ? -150.0f : 150.0f;
    StartRoutineAlongside("MoveDetail", MoveDetail(Handle<ConditionGiftZevUIManager>(*this), start, target));
}

Routine ConditionGiftZevUIManager::MoveDetail(Handle<ConditionGiftZevUIManager> self, float start, float target)
{
    const float began = Time::realTime();
    for (;;)
    {
        ConditionGiftZevUIManager* window = self.Get();
        if (!window)
            co_return;
        const float elapsed = Time::realTime() - began;
        // Disabling the window ends the slide early in the same way as reaching its time; both
        // lead to the final write below.
        if (!window->enabled() || elapsed >= MoveSeconds)
            break;
        // Share of the slide that has passed: 0.15 s of 0.3 s gives 0.5.
        const float t = std::clamp(elapsed / MoveSeconds, 0.0f, 1.0f);
        SetX(window->detailPanel.Get(), LocalUtils::Animations::MyTween::EaseInBack(start, target, t));
        co_await NextFrame();
    }
    // Puts the panel exactly on its target after either exit, so it does not rest halfway. The
    // window is fetched again because frames may have passed since the start.
    if (ConditionGiftZevUIManager* window = self.Get())
        SetX(window->detailPanel.Get(), target);
}

void ConditionGiftZevUIManager::OnShowSkillBtnZevClick(const Variant& sender)
{
    // wuJiangName was set by OnPageChange, which hides this button while the name is empty.
    events::ShowGeneralSkills(*this, wuJiangName, sender);
}

void ConditionGiftZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    // The way back starts from the clicked object if the sender carries one, otherwise from the
    // window itself.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevReturnBack(from, nullptr);
}

// The strings are the names by which handlers are found, so renaming a method does not rename its
// entry; the two must be kept in step.
ZEV_REGISTER_TYPE(ConditionGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &ConditionGiftZevUIManager::OnPayBtnZevClick)
    .Handler("OnDetailBtnZevClick", &ConditionGiftZevUIManager::OnDetailBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &ConditionGiftZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnCloseBtnZevClick", &ConditionGiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
