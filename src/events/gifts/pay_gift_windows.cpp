/*
 * Runs three recharge gift windows: the first recharge gift, the small daily tabs and a popup
 * frame around the daily recharge panel. The first two cache their asset group, store the gift
 * state and then draw from it, so drawing relies on the state being stored first. Their pay button
 * either opens the recharge window or sends a claim, depending on the status: 0 not yet paid, 1
 * claimable, 2 claimed. Callbacks that can outlast a window reach it through a handle and check
 * that handle again after running the opener's update.
 */
#include "events/gifts/pay_gift_windows.h"

#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "events/jiangli/timed_gift_panels.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// The callback runs on both paths, and without a cache it runs before this function returns. It
// must not be empty, since the direct call would then throw.
void CacheGroup(const char* group, std::function<void()> loaded)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

// Lets a caller leave its stored update hook alone when the parameter is something other than an
// action.
bool IsAction(const Variant& par)
{
    return static_cast<bool>(ParAction(par));
}
} // namespace

// First recharge

void firstpaygiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    btnLabel = services::LabelAt(root, 0);
    btn = services::ObjectAt(root, 0);
    // Reuses a list already on the reward area and adds one only if there is none. Without the
    // area rewardList stays empty and BindValue stops before the cells.
    if (GameObject* area = services::ObjectAt(root, 1).Get())
    {
        auto* list = area->GetComponent<ZevReceivedItemScrollList>();
        rewardList = Handle<ZevReceivedItemScrollList>(list ? *list : area->AddComponent<ZevReceivedItemScrollList>());
    }
    showSkillBtn = services::ObjectAt(root, 2);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
}

void firstpaygiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0 && IsAction(pars[0]))
        onUpdate = ParAction(pars[0]);
    // The flag is read only when there are exactly two parameters: [none, true] turns
    // bShowSkillBtn off, [none, false] turns it on.
    if (pars && pars.Count() == 2)
        bShowSkillBtn = !pars[1].AsBool(false);
    // Caching may finish after the window is gone, so the callback holds a handle. onFinished
    // still runs in that case, which keeps the opener from waiting forever.
    const Handle<firstpaygiftZevUIManager> self(*this);
    CacheGroup(Group,
               [self, onFinished = std::move(onFinished)]
               {
                   if (firstpaygiftZevUIManager* window = self.Get())
                   {
                       if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
                           ZevFirstPayGift(*facade, [window](const Ref<ZevFirstPayGiftResp>& gift)
                                           { window->firstPayGiftResp = gift; });
                       // Both calls read firstPayGiftResp, so they come after the request that
                       // fills it. If it is still null, the list is drawn empty and the button
                       // keeps its look.
                       window->BindValue();
                       window->SetButton();
                   }
                   if (onFinished)
                       onFinished();
               });
}

void firstpaygiftZevUIManager::ZevDoShowUI()
{
    GiftPackWindow::ZevDoShowUI();
    // BindValue shows the skill button by the rewards alone, so the opener's wish to hide it is
    // applied here separately, and by path.
    if (!bShowSkillBtn)
        if (Transform* skill = gameObject().transform().Find("Panel/Content/ShowSkillBtn"))
            skill->gameObject().SetActive(false);
}

void firstpaygiftZevUIManager::BindValue()
{
    // A missing response or list becomes an empty list, so the loop and UpdateList below need no
    // null checks.
    const List<Ref<ZevRewardItem>> items = firstPayGiftResp && firstPayGiftResp->rewardItemList
                                               ? firstPayGiftResp->rewardItemList
                                               : List<Ref<ZevRewardItem>>::New();
    // Cleared first so that a name from an earlier bind cannot survive when the new rewards hold
    // no "soul_" item.
    wuJiangName = Text("");
    for (const Ref<ZevRewardItem>& item : items)
        if (item && !item->itemName.IsNull() && item->itemName.view().starts_with("soul_"))
        {
            // Drops the five characters of "soul_", so "soul_abc" gives "abc". The first match
            // wins. A bare "soul_" gives an empty name, which hides the button just as no match
            // does.
            wuJiangName = Text(item->itemName.str().substr(5));
            break;
        }
    events::Show(showSkillBtn, !wuJiangName.IsNullOrEmpty());
    ZevReceivedItemScrollList* list = rewardList.Get();
    if (!list)
        return;
    list->UpdateList(items, 0, false);
    // The frames are restyled after UpdateList because the loop works on the rows that call has
    // filled. Reposition follows once the frames have their final size.
    for (const Handle<GameObject>& row : list->ZevItems())
        if (GameObject* object = row.Get())
            if (auto* cell = object->GetComponent<ZevReceivedItemProp>())
                if (ui::Sprite* frame = cell->itemFrame.Get())
                {
                    frame->atlas = "atlas_general";
                    frame->spriteName = "ui_com_wupincheng1";
                    frame->MakePixelPerfect();
                }
    list->Reposition();
}

void firstpaygiftZevUIManager::SetButton()
{
    // -1 stands for no data and falls to the default case, which leaves label and button
    // untouched. Claimed (2) keeps the claim text but disables the button.
    const int32_t status = firstPayGiftResp ? firstPayGiftResp->ReceivedStatus : -1;
    switch (status)
    {
    case 0:
        events::SetText(btnLabel, Loc("firstpaygift_goPay"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), true, false);
        break;
    case 1:
        events::SetText(btnLabel, Loc("firstpaygift_gain"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), true, false);
        break;
    case 2:
        events::SetText(btnLabel, Loc("firstpaygift_gain"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), false, false);
        break;
    default:
        break;
    }
}

void firstpaygiftZevUIManager::OnPayBtnZevClick(const Variant& sender)
{
    const int32_t status = firstPayGiftResp ? firstPayGiftResp->ReceivedStatus : -1;
    // Falls back to the window's own object when the sender carries no GameObject, as with an
    // empty Variant.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    if (status == 0)
    {
        ZevChangeWindow(from, Text("ui_win_pay"), Pars::New(), false, nullptr);
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Only status 1 may claim. A claimed gift, or one with no data, ends here without a request.
    if (status != 1 || !facade)
        return;
    // Fetched before the claim is sent and handed to the popup later, instead of being asked for
    // after the rewards have arrived.
    const List<Text> names = facade->GetAllWuJiangNames();
    const Handle<firstpaygiftZevUIManager> self(*this);
    ZevGetFirstPayGift(
        *facade,
        [self, names](const Ref<ZevRewardFirstPayGiftResp>& resp)
        {
            // A refused claim ends silently: no bar refresh, no opener update and no popup.
            if (!resp || !resp->status)
                return;
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            firstpaygiftZevUIManager* window = self.Get();
            if (!window)
                return;
            if (window->onUpdate)
                window->onUpdate();
            // The opener's update may have closed the window, so the handle is tested again before
            // the raw pointer is used.
            if (!self)
                return;
            window->SetButton();
            const List<Ref<ZevRewardItem>> items =
                window->firstPayGiftResp ? window->firstPayGiftResp->rewardItemList : List<Ref<ZevRewardItem>>();
            // Points into the window itself, so the callback below writes through it only while
            // the handle is alive. A null view leaves the previously kept one in place.
            Handle<GameObject>* kept = &window->viewObj;
            ShowReceivedItems(
                Handle<GameObject>(window->gameObject()), window->viewObj, items, names,
                [self, kept](Handle<GameObject> view)
                {
                    if (self && view)
                        *kept = view;
                },
                true);
        },
        nullptr);
}

void firstpaygiftZevUIManager::OnShowSkillBtnZevClick(const Variant& sender)
{
    // BindValue leaves the name empty when no reward is a "soul_" item, and then there is nothing
    // to show.
    if (wuJiangName.IsNullOrEmpty())
        return;
    auto pars = Pars::New();
    pars.Add(Variant(wuJiangName.str()));
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevChangeWindow(from, Text("ui_win_showskill"), pars, false, nullptr);
}

// OnCloseBtnZevClick is not declared in this class; it is inherited from GiftPackWindow.
ZEV_REGISTER_TYPE(firstpaygiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &firstpaygiftZevUIManager::OnPayBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &firstpaygiftZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnCloseBtnZevClick", &firstpaygiftZevUIManager::OnCloseBtnZevClick);

// Small daily pay

void DayPayLittleZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    title1 = services::LabelAt(root, 0);
    title2 = services::LabelAt(root, 1);
    desc = services::LabelAt(root, 2);
    btnLabel = services::LabelAt(root, 3);
    // Labels 0 to 3 are taken by the titles, description and button, so the three prices use 4, 5
    // and 6.
    for (std::size_t i = 0; i < priceLabels.size(); ++i)
        priceLabels[i] = services::LabelAt(root, 4 + i);
    cells = CellsAt(root, 0);
    btn = services::ObjectAt(root, 4);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
    pageTable = PageTableAt(root, 0);
    // The weak binding keeps the page table from calling into a window that no longer exists.
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &DayPayLittleZevUIManager::OnPageChange);
}

void DayPayLittleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Taken without an IsAction test, so a parameter that is no action leaves onUpdate empty. The
    // claim therefore checks it before calling.
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    const Handle<DayPayLittleZevUIManager> self(*this);
    CacheGroup(Group,
               [self, onFinished = std::move(onFinished)]
               {
                   // The first opening goes through the same step as a later reload, so both fetch
                   // the state and redraw alike.
                   if (DayPayLittleZevUIManager* window = self.Get())
                       window->ZevAfterReloadValue();
                   if (onFinished)
                       onFinished();
               });
}

void DayPayLittleZevUIManager::ZevDoEnable()
{
    for (const Handle<UI3DFX>& effect : {fx, rewardFx})
        if (UI3DFX* played = effect.Get())
            played->Play();
}

void DayPayLittleZevUIManager::ZevAfterReloadValue()
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        ZevInitDayPayLittle(*facade, [this](const Ref<ZevDayPayLittleResp>& resp) { myResp = resp; });
    // Draws whatever myResp holds at this point. Without a facade that is the earlier state, or
    // nothing.
    Draw();
}

void DayPayLittleZevUIManager::Draw()
{
    const List<Ref<ZevDayPayLittleItem>> items = myResp ? myResp->items : List<Ref<ZevDayPayLittleItem>>();
    const std::size_t count = items ? static_cast<std::size_t>(items.Count()) : 0;
    int32_t selected = 0;
    // Picks the first tab not yet claimed: statuses 2, 0, 1 select index 1. If all are claimed,
    // the first tab stays selected.
    for (std::size_t i = 0; i < count; ++i)
        if (items[i] && items[i]->status != 2)
        {
            selected = static_cast<int32_t>(i);
            break;
        }
    // Bounded by both the three labels and the item count. A label without an item keeps its text.
    for (std::size_t i = 0; i < priceLabels.size(); ++i)
        if (i < count && items[i])
            events::SetText(priceLabels[i], Format(Loc("dayPayLittle_money"), {FormatArg(items[i]->accMoney)}));
    if (count == 0)
        return;
    // With a page table the content is drawn through its doOnShow hook, which is OnPageChange.
    // Without one the page is drawn directly.
    if (UIPageTable* table = pageTable.Get())
        table->Check(selected, true);
    else
        OnPageChange(selected, {});
}

void DayPayLittleZevUIManager::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    const List<Ref<ZevDayPayLittleItem>> items = myResp ? myResp->items : List<Ref<ZevDayPayLittleItem>>();
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    // A bad index leaves the current tab as it was.
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items.Count() || !items[index])
        return;
    curTabItem = items[index];
    BindCells(cells, curTabItem->rewardItems);
    events::SetText(title1, curTabItem->title1);
    events::SetText(title2, curTabItem->title2);
    events::SetText(desc, curTabItem->desc);
    SetButton();
}

void DayPayLittleZevUIManager::SetButton()
{
    if (!curTabItem)
        return;
    // Statuses 1 and 2 share the receive text; what sets a claimed tab apart is the disabled
    // button. Status 0 stays enabled because it leads to the recharge window.
    events::SetText(btnLabel, Loc(curTabItem->status != 0 ? "dayPayLittle_CanReceive" : "dayPayLittle_CanNotReceive"));
    ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), curTabItem->status != 2, false);
}

void DayPayLittleZevUIManager::OnPayBtnZevClick(const Variant& sender)
{
    if (!curTabItem || curTabItem->status == 2)
        return;
    if (curTabItem->status == 0)
    {
        const Handle<GameObject> from =
            sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
        ZevChangeWindow(from, Text("ui_win_pay"), Pars::New(), false, nullptr);
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const List<Text> names = facade->GetAllWuJiangNames();
    // Keeps the tapped item for the answer. The player may switch tabs meanwhile, and curTabItem
    // would then mark and show the wrong gift.
    const Ref<ZevDayPayLittleItem> item = curTabItem;
    const Handle<DayPayLittleZevUIManager> self(*this);
    ZevGetDayPayLittleReward(
        *facade, item->id,
        [self, item, names](const Ref<DayPayLittleRewardResp>& resp)
        {
            if (!resp || !resp->success)
                return;
            // Marks the shared record locally, without a reload. SetButton then reads whichever
            // tab is current, so another open tab keeps its own state.
            item->status = 2;
            DayPayLittleZevUIManager* window = self.Get();
            if (window)
                window->SetButton();
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValue();
            // Looked up afresh because the bar update runs code outside this window, which might
            // have closed it.
            window = self.Get();
            if (!window)
                return;
            if (window->onUpdate)
                window->onUpdate();
            if (self)
                ShowReceived(window->gameObject(), window->viewObj, item->rewardItems, names, false);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(DayPayLittleZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &DayPayLittleZevUIManager::OnPayBtnZevClick)
    .Handler("OnCloseBtnZevClick", &DayPayLittleZevUIManager::OnCloseBtnZevClick);

// The daily recharge frame

void dailypayjlZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    container = services::ObjectAt(gameObject(), 0);
}

void dailypayjlZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0 && IsAction(pars[0]))
        onUpdate = ParAction(pars[0]);
    const UIController* controller = UIController::instance();
    // Without a controller the offset is 0, and the panels are numbered from there.
    const int32_t depth = controller ? controller->CalcDepthOffset() : 0;
    const Handle<dailypayjlZevUIManager> self(*this);
    // Passes the panel kept from an earlier opening, or null the first time, so that it can be
    // reused.
    dailypayZevUIManager::Show(container.Get(), panelObj.Get(), onUpdate,
                               [self, depth, onFinished = std::move(onFinished)](GameObject* panel)
                               {
                                   if (dailypayjlZevUIManager* window = self.Get(); window && panel)
                                   {
                                       window->panelObj = Handle<GameObject>(*panel);
                                       // Depths follow the order in the panels array: an offset of
                                       // 40 gives 40, 41, 42. This keeps the panel's layers in
                                       // order above that offset.
                                       if (auto* shown = panel->GetComponent<ZevJiangLiUIBaseCore>())
                                           for (std::size_t i = 0; i < shown->panels.size(); ++i)
                                               if (ui::Panel* p = shown->panels[i].Get())
                                                   p->depth = depth + static_cast<int32_t>(i);
                                   }
                                   // Runs even if the window is gone or no panel came back, so the
                                   // opening sequence can finish.
                                   if (onFinished)
                                       onFinished();
                               });
}

void dailypayjlZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        // A click on the shadow closes the frame like its close button. WhileAlive drops clicks
        // that arrive after the window is destroyed.
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void dailypayjlZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevReturnBack(from, nullptr);
}

ZEV_REGISTER_TYPE(dailypayjlZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &dailypayjlZevUIManager::OnCloseBtnZevClick);
} // namespace zev
