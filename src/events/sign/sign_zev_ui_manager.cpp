/*
 * Runs the monthly sign-in window. ZevInitOther wires the widgets; ZevDoInitShow then takes the
 * sign-in state from the facade and, once the row template is loaded, fills the window through
 * InitValue and BindValue. Both claims go out through the facade and touch the window only on
 * success: a day's claim refreshes its row and opens the reward popup, the cumulative claim shows
 * the received items. signInitResp is the state behind the drawing, and the claim callbacks redraw
 * from it without fetching it again.
 */
#include "events/sign/sign_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/sign/zev_sign_reward_scroll_list.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/desc_prop.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zev
{
using namespace events;

namespace
{
// Returns the object's component of type C, adding one when it is missing, so a repeated call
// finds the first instead of stacking a second. An unset object gives an empty handle.
template <class C> Handle<C> ComponentOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (C* existing = o->GetComponent<C>())
        return Handle<C>(*existing);
    return Handle<C>(o->AddComponent<C>());
}
} // namespace

void signZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    signRewardScrollList = ComponentOn<ZevSignRewardScrollList>(services::ObjectAt(root, 0));
    rewardItemProp = ComponentOn<ZevRewardItemProp>(services::ObjectAt(root, 1));
    // Cells 0 to 3 are at objects 2 to 5.
    for (std::size_t i = 0; i < totalRewardProps.size(); ++i)
        totalRewardProps[i] = ComponentOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 2 + i));
    totalRewardBtn = services::ObjectAt(root, 10);
    month = services::LabelAt(root, 1);
    totalRewardCount = services::LabelAt(root, 2);
    // A missing or empty container leaves the popup handle unset.
    if (const auto* panels = root.GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
        rewardPanel = panels->panels[0];
    if (const auto* fx = root.GetComponent<UI3DFxContainer>(); fx && !fx->ui3dFx.empty())
        denglong = fx->ui3dFx[0];
    if (ZevSignRewardScrollList* list = signRewardScrollList.Get())
    {
        // The list holds on to this callback, so it is bound through Weak and not through a raw
        // this.
        list->SetOnDetailZevClick(Weak(*this, &signZevUIManager::OnSignBtnZevClick));
    }
}

void signZevUIManager::ZevDoEnable()
{
    if (UI3DFX* fx = denglong.Get())
        fx->Play();
}

void signZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    Ref<SignInitResp> state;
    // The getter has to call back before it returns: state is a local captured by reference, and
    // the lambda below copies it straight away.
    if (facade)
        ZevGetSignInitResp(
            *facade, [&state](const Ref<SignInitResp>& s) { state = s; }, nullptr);
    auto loaded = WhileAliveThen(
        *this,
        [this, state]
        {
            // The popup is closed before the values go in, so the window opens on the day list.
            SetActive(rewardPanel, false);
            signInitResp = state;
            InitValue();
        },
        onFinished);
    // Without a cache there is nothing to wait for, so the same callback runs at once and the
    // window is still filled.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "Sign", nullptr, std::move(loaded), {"ui_item_signReward"});
    else
        loaded();
}

void signZevUIManager::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // InitValue reads signInitResp right after this call, so here too the callback has to have run
    // by then.
    ZevGetSignInitResp(
        *facade, [this](const Ref<SignInitResp>& s) { signInitResp = s; }, nullptr);
    InitValue();
}

void signZevUIManager::ZevDoAfterEnable()
{
    // The shadow is reached through a singleton and may outlive this window, so the closing action
    // is tied to the window's life.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseZevClick(Variant(sender)); }));
}

void signZevUIManager::OncloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void signZevUIManager::OnSureBtnZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
}

void signZevUIManager::InitValue()
{
    ZevSignRewardScrollList* list = signRewardScrollList.Get();
    if (list && signInitResp)
    {
        // A null reward list is passed on as an empty one, so the list is still updated.
        list->UpdateList(signInitResp->signRewards ? signInitResp->signRewards : List<Ref<SignReward>>::New(), 0,
                         false);
        list->Reposition();
    }
    BindValue();
}

void signZevUIManager::BindValue()
{
    if (!signInitResp)
        return;
    SetText(month, Format(kit::Loc("signmonth"), {FormatArg(std::to_string(signInitResp->month))}));
    const Ref<TotalSignReward>& total = signInitResp->totalSignReward;
    // Without a cumulative reward this is an unset list, which the test in the loop catches before
    // Count is called.
    const List<Ref<ZevRewardItem>> items = total ? total->rewarItemList : List<Ref<ZevRewardItem>>();
    for (std::size_t i = 0; i < totalRewardProps.size(); ++i)
    {
        ZevPayGiftItemRewardProp* cell = totalRewardProps[i].Get();
        if (!cell)
            continue;
        // Cells beyond the last reward are hidden: with two rewards, cells 0 and 1 show while 2
        // and 3 do not.
        const bool shown = items && items.Count() > i;
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->ZevBindValue(items[i], true);
    }
    // Status 1 alone enables the button; a missing cumulative reward disables it.
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(totalRewardBtn.Get(), total && total->status == 1, false);
    // The bracketed codes colour the two numbers differently. Day 3 of 7 reads 3/7, and a missing
    // reward reads 0/0.
    SetText(totalRewardCount,
            Format("[ff5a00]{0}[-][ffe5d2]/{1}[-]", {FormatArg(std::to_string(total ? total->currentDay : 0)),
                                                     FormatArg(std::to_string(total ? total->needDay : 0))}));
}

void signZevUIManager::OnSignBtnZevClick(const Ref<SignReward>& reward)
{
    ZevHttpWrapper* facade = kit::Facade();
    // A day can be signed only while its status is 1; clicks on other days do nothing.
    if (!reward || reward->signStatus != 1 || !facade)
        return;
    // Taken before the request goes out and reported only when the claim succeeds.
    const jiangli::ClaimNote note = jiangli::NoteClaim();
    ZevSignToday(*facade, reward->day,
                 WhileAlive(*this,
                            [this, reward, note](bool success)
                            {
                                if (!success)
                                    return;
                                jiangli::ReportGain(note, "Sign");
                                // This is the same record that was clicked. Nothing in this
                                // callback changes its status, so the row is redrawn with whatever
                                // the record holds by now.
                                if (ZevSignRewardScrollList* list = signRewardScrollList.Get())
                                    list->ZevUpdateValue(reward);
                                BindValue();
                                ShowReward(getRewardItem(reward));
                            }),
                 nullptr);
}

Ref<ZevRewardItem> signZevUIManager::getRewardItem(const Ref<SignReward>& reward) const
{
    // The doubling below works on a copy; done on the day's own item it would grow with each call.
    auto copy = MakeRef<ZevRewardItem>();
    // A missing day or item gives a blank record and not null, so the null test in ShowReward does
    // not stop it.
    if (!reward || !reward->rewardItem)
        return copy;
    copy->CopyFrom(reward->rewardItem);
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t vip = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
    // A vipLevel of 0 means the day has no doubling. With vipLevel 3 and a count of 10, a player
    // at VIP 2 gets 10 and one at VIP 3 gets 20.
    if (reward->vipLevel > 0 && vip >= reward->vipLevel)
        copy->count *= 2;
    return copy;
}

void signZevUIManager::ShowReward(const Ref<ZevRewardItem>& item)
{
    if (!item)
        return;
    SetActive(rewardPanel, true);
    if (ZevRewardItemProp* cell = rewardItemProp.Get())
        cell->BindValue(item, false);
    SdkReportHooks::logUnlockedAchievementItem(item->itemName);
    // Items with this prefix are generals, which can also unlock destinies; the helper takes a
    // list, hence the list of one.
    if (item->itemName.str().starts_with("wujiang_"))
    {
        auto names = List<Text>::New();
        names.Add(item->itemName);
        ZevDestinyHelper::ZevShowUnlockedDestines(names);
    }
}

void signZevUIManager::OnTotalSignBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The claim is sent only while the cumulative reward's status is 1, the same test that enables
    // the button in BindValue.
    if (!signInitResp || !signInitResp->totalSignReward || signInitResp->totalSignReward->status != 1)
        return;
    // The items and the names of the generals are read before the request, since the claim itself
    // may change the state they come from.
    const List<Ref<ZevRewardItem>> items = signInitResp->totalSignReward->rewarItemList;
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetTotalSignReward(*facade,
                          WhileAlive(*this,
                                     [this, items, names](bool success)
                                     {
                                         if (!success)
                                             return;
                                         BindValue();
                                         jiangli::ShowReceivedOver(*this, viewObj, items, names);
                                     }),
                          nullptr);
}

// These handlers are found by their strings, so a string has to keep matching its users when a
// method is renamed. OnSignBtnZevClick is not among them because ZevInitOther binds it in code.
ZEV_REGISTER_TYPE(signZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &signZevUIManager::OncloseZevClick)
    .Handler("OnSureBtnZevClick", &signZevUIManager::OnSureBtnZevClick)
    .Handler("OnTotalSignBtnZevClick", &signZevUIManager::OnTotalSignBtnZevClick);
} // namespace zev
