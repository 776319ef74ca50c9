/*
 * Runs the accumulated-login gift window and the rows of its list. Opening caches the templates,
 * then requests the gift data; the reply is kept in myResp and drives the tab choice, the titles
 * and the list. A page change selects curTabItem, and the refill passes that tab's VIP gate
 * through the list to the rows. Rows and window work on the same item objects, so a granted claim
 * sets the item's status to 2 and refills the list. Callbacks hold a Handle and look the window up
 * again, since it may be gone by the time they run.
 */
#include "events/gifts/leiji_login_gift_window.h"

#include "api/reward_order.h"
#include "api/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using Window = LeiJiLoginGiftZevUIManager;
using namespace events;

namespace
{
// Falls back to 0 without a facade or player info, which puts the player below any positive gate.
int32_t PlayerVip()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}

// Returns the object's component of type C, adding one if it has none. An empty object gives an
// empty handle, so a missing slot is passed on as empty.
template <class C> Handle<C> CellOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (C* cell = o->GetComponent<C>())
        return Handle<C>(*cell);
    return Handle<C>(o->AddComponent<C>());
}
} // namespace

// ---- Rows ----

void LeiJiLoginGiftProp::Awake()
{
    GameObject& root = gameObject();
    btnGet = ButtonAt(root, 0);
    lbTitle = services::LabelAt(root, 0);
    btnGetLabel = services::LabelAt(root, 1);
    spGetBtn = services::SpriteAt(root, 0);
    // A slot with no object leaves an empty handle, which the bind below tests before use.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, i));
    onBtnZevClick = ClickAt(root, 0);
}

// Fills the title, reward cells and button from one item. ZevVipLevel must already hold the tab's
// gate, because status 0 reads it here to decide the button.
void LeiJiLoginGiftProp::ZevDoBindValue(const Ref<ZevLeiJiLoginGiftItem>& item)
{
    if (!item)
        return;
    // VIP level 0 fills its place with nothing, and the day count is capped at the total. With the
    // pattern "VIP{0} {1}/{2}", level 0 and 1 day of 3 give "VIP 1/3", while level 4 and 9 days of
    // 3 give "VIP4 3/3".
    const std::string vip = item->vipLevel == 0 ? std::string() : std::to_string(item->vipLevel);
    SetText(lbTitle, Format(item->loginDesc.IsNull() ? "" : item->loginDesc.str(),
                            {FormatArg(vip), FormatArg(std::min(item->curDays, item->totalDays)),
                             FormatArg(item->totalDays)}));
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Spare cells are hidden, so binding an item with fewer rewards leaves no old ones
        // visible. Rewards beyond the last cell are not shown.
        const bool has = item->rewardItems && i < item->rewardItems.Count();
        Show(items[i], has);
        if (has)
            if (ZevPayGiftItemRewardProp* cell = items[i].Get())
                cell->ZevBindValue(item->rewardItems[i], true);
    }
    const char* face = nullptr;
    const char* caption = nullptr;
    bool enabled = false;
    // Status 2 is claimed, 1 is claimable, and 0 depends on days and VIP level. Any other status
    // returns early and leaves the button as it was.
    switch (item->status)
    {
    case 2:
        face = "";
        caption = "leiJiLogin_RECEIVED";
        break;
    case 1:
        face = "ui_com_anniu1";
        caption = "leiJiLogin_CAN_RECEIVE";
        enabled = true;
        break;
    case 0:
        // Disabled only when both tests fail: too few days and a player below the tab's gate. With
        // 1 day of 3, a VIP 2 player is enabled at gate 2 but not at gate 3; with 3 days of 3 the
        // gate no longer matters.
        enabled = !(item->curDays < item->totalDays && PlayerVip() < ZevVipLevel);
        face = enabled ? "ui_com_anniu1" : "ui_com_anniu2";
        caption = enabled ? "leiJiLogin_CAN_RECEIVE" : "leiJiLogin_CANNOT_RECEIVE";
        break;
    default:
        return;
    }
    SetSprite(spGetBtn, face, false);
    ZevButtonHelper::ZevSetButtonEnabled(btnGet.Get(), enabled);
    SetText(btnGetLabel, Localized(caption));
}

// Reuses the row's component if there is one, so a second call on the same row does not add
// another.
Component& LeiJiLoginGiftList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<LeiJiLoginGiftProp>())
        return *item;
    return row.AddComponent<LeiJiLoginGiftProp>();
}

// Hands the tab's gate to the row before the base class binds it, because the row reads the gate
// while binding to set its button.
void LeiJiLoginGiftList::ZevBindValue(const Ref<ZevLeiJiLoginGiftItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<LeiJiLoginGiftProp>())
        item->ZevVipLevel = ZevVipLevel;
    ZevListBase::ZevBindValue(val, row);
}

// ---- Window ----

void Window::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    GameObject& root = gameObject();
    titleLabel = services::LabelAt(root, 0);
    descLabel = services::LabelAt(root, 1);
    tabTitleLabels = {services::LabelAt(root, 2), services::LabelAt(root, 3)};
    pageTable = services::At(root, &UIPageTableContainer::pageTables, 0);
    // The list component is added if the object does not carry it yet. With no object the handle
    // stays empty and ZevUpdateList returns early.
    if (GameObject* listObject = services::ObjectAt(root, 0).Get())
    {
        auto* list = listObject->GetComponent<LeiJiLoginGiftList>();
        leiJiLoginGiftList = Handle<LeiJiLoginGiftList>(list ? *list : listObject->AddComponent<LeiJiLoginGiftList>());
    }
    // Both callbacks below capture this Handle and not the raw pointer, and resolve it on each
    // call, so a call after the window is gone does nothing.
    const Handle<Window> self(*this);
    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = [self](int32_t index, const Handle<GameObject>& page)
        {
            if (Window* w = self.Get())
                w->OnPageChange(index, page);
        };
    if (LeiJiLoginGiftList* list = leiJiLoginGiftList.Get())
        list->SetOnBtnZevClick(
            [self](Ref<ZevLeiJiLoginGiftItem> item)
            {
                if (Window* w = self.Get())
                    w->OnGetBtnZevClick(item);
            });
}

// The first parameter, if present, becomes the refresh action run after a granted claim. Loading
// goes on in ZevInit once the templates are cached, or at once when there is no cache object.
void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    onUpdate = pars && pars.Count() > 0 ? ParAction(pars[0]) : std::function<void()>();
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
            w->ZevInit(onFinished);
    };
    // The callback is moved away only inside the first branch, so the other branch can still call
    // it.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "LeiJiLoginGift", nullptr, std::move(loaded),
                           {"ui_item_receiveditem", "ui_item_leijiLoginGift"});
    else
        loaded();
}

// Requests the gift data and does the rest in the reply. myResp has to be set before ZevLoadValue
// reads it, and onFinished comes last so that it finds the window filled. A null reply still
// reaches onFinished, since ZevLoadValue then just returns.
void Window::ZevInit(Action onFinished)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const Handle<Window> self(*this);
    ZevInitLeiJiLoginGift(*facade,
                          [self, onFinished = std::move(onFinished)](const Ref<ZevLeiJiLoginGiftResp>& resp)
                          {
                              Window* w = self.Get();
                              if (!w)
                                  return;
                              w->myResp = resp;
                              w->ZevLoadValue();
                              if (onFinished)
                                  onFinished();
                          });
}

// A click on the shadow behind the window closes it through the same method as the registered
// close handler.
void Window::ZevDoAfterEnable()
{
    const Handle<Window> self(*this);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self](Handle<GameObject> sender)
            {
                if (Window* w = self.Get())
                    w->OnCloseBtnZevClick(Variant(sender));
            });
}

// Gives the index of the first tab holding an item whose status is not 2, so items that can't be
// claimed yet count too. A null tab is skipped but still advances the index, which keeps it in
// step with the pages. With no reply, or with everything claimed, the result is 0, the first tab.
int32_t Window::ZevCheckHasReward() const
{
    if (!myResp)
        return 0;
    int32_t index = 0;
    for (const Ref<ZevLeiJiLoginTab>& tab : myResp->tabs)
    {
        if (tab)
            for (const Ref<ZevLeiJiLoginGiftItem>& item : tab->leiJiItems)
                if (item && item->status != 2)
                    return index;
        ++index;
    }
    return 0;
}

void Window::ZevLoadValue()
{
    if (!myResp)
        return;
    // The page table reports the shown page to OnPageChange through doOnShow, and that is where
    // the list and headings are filled.
    if (UIPageTable* t = pageTable.Get())
        t->Check(ZevCheckHasReward(), false);
    // Stops at the shorter of labels and tabs, so a reply with one tab leaves the second label as
    // it was.
    for (size_t i = 0; i < tabTitleLabels.size() && myResp->tabs && i < myResp->tabs.Count(); ++i)
        if (myResp->tabs[i])
            SetText(tabTitleLabels[i], myResp->tabs[i]->tabTitle);
}

// An index outside the reply's tabs, or above 1, keeps the earlier tab. The list and headings are
// refreshed from curTabItem either way.
void Window::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    if (myResp && myResp->tabs && index >= 0 && index < 2 && static_cast<size_t>(index) < myResp->tabs.Count())
        curTabItem = myResp->tabs[index];
    ZevUpdateList();
    if (curTabItem)
    {
        SetText(titleLabel, curTabItem->title);
        SetText(descLabel, curTabItem->desc);
    }
}

// Sorts the tab's own list in place, so positions in leiJiItems can change with each refill.
// Claimable items come first, then open ones, then claimed ones; within a status, VIP level is
// compared before total days.
void Window::ZevSortList()
{
    if (!curTabItem || !curTabItem->leiJiItems)
        return;
    std::sort(curTabItem->leiJiItems.begin(), curTabItem->leiJiItems.end(),
              [](const Ref<ZevLeiJiLoginGiftItem>& a, const Ref<ZevLeiJiLoginGiftItem>& b)
              {
                  // Null entries go last. Two nulls give false both ways, which std::sort needs
                  // from its comparison.
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  return RewardBefore(a->status, std::pair{a->vipLevel, a->totalDays}, b->status,
                                      std::pair{b->vipLevel, b->totalDays});
              });
}

void Window::ZevUpdateList()
{
    LeiJiLoginGiftList* list = leiJiLoginGiftList.Get();
    if (!curTabItem || !list)
        return;
    // The gate and the order both have to be settled before UpdateList, because the rows copy the
    // gate as they bind.
    list->ZevVipLevel = curTabItem->vipLevel;
    ZevSortList();
    list->UpdateList(curTabItem->leiJiItems, 0, false);
    list->Reposition();
}

// Checks the claim locally, sends it, and on success marks the item, refreshes the window and its
// opener, and shows the rewards.
void Window::OnGetBtnZevClick(const Ref<ZevLeiJiLoginGiftItem>& item)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!item || !curTabItem || !facade || item->status == 2)
        return;
    const int32_t vip = PlayerVip();
    // In a tab of type 1 each item also has its own VIP level. A player below it, say VIP 2
    // against 5, is offered the pay window and no claim is sent.
    if (curTabItem->tabType == 1 && vip < item->vipLevel)
    {
        const Handle<Window> self(*this);
        ZevShowAlertView(Localized("tip"),
                         Text(Format(Localized("leiJiLogin_getRewardTip").str(), {FormatArg(item->vipLevel)})),
                         Localized("cancel"), nullptr, Localized("sure"),
                         [self]
                         {
                             if (Window* w = self.Get())
                                 w->ZevChangeWindow(Handle<GameObject>(w->gameObject()), Text("ui_win_pay"),
                                                    UIManager::Pars::New(), true, nullptr);
                         },
                         false);
        return;
    }
    // The same test as the row's status 0 button, applied here to status 1 as well: too few days
    // pass only at or above the tab's gate.
    if (vip < curTabItem->vipLevel && item->curDays < item->totalDays)
        return;
    const List<Text> names = facade->GetAllWuJiangNames();
    const Handle<Window> self(*this);
    ZevGetLeiJiLoginReward(
        *facade, curTabItem->tabType, item->id,
        [self, item, names, vip](const Ref<LeiJiLoginGiftRewardResp>& reply)
        {
            Window* w = self.Get();
            // A missing or refused reply leaves the item unclaimed and the list untouched.
            if (!w || !reply || !reply->success)
                return;
            // This is the object held in the tab's list, so the refill sorts and binds it again as
            // claimed.
            item->status = 2;
            w->ZevUpdateList();
            if (w->onUpdate)
                w->onUpdate();
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                top->UpdateValue();
            // Without player info in the reply the level counts as unchanged. The level from
            // before the request is the base for the comparison.
            const int32_t newVip = reply->playerInfo ? reply->playerInfo->VipLevel : vip;
            // Remembers the popup's view for the next claim; a null view keeps the earlier one.
            auto keep = [self](GameObject* view)
            {
                if (Window* owner = self.Get(); owner && view)
                    owner->viewObj = Handle<GameObject>(*view);
            };
            // A VIP rise is congratulated once the popup is closed.
            auto closed = [self, vip, newVip]
            {
                Window* owner = self.Get();
                if (!owner || newVip <= vip)
                    return;
                // The level-up window is given the level from before the claim, not the new one.
                auto pars = UIManager::Pars::New();
                pars.Add(Variant(vip));
                owner->ZevShowWindow(Handle<GameObject>(owner->gameObject()), Text("ui_win_viplevelup"), pars, true,
                                     nullptr);
            };
            if (CityHooks::showReceivedItems)
                ShowReceivedItems(Handle<GameObject>(w->gameObject()), w->viewObj, item->rewardItems, names,
                                  [keep](Handle<GameObject> view) { keep(view.Get()); }, false);
            else
                ZevReceivedItemView::ShowReceivedItemView(&w->gameObject(), w->viewObj.Get(), item->rewardItems, names,
                                                          keep, closed, false);
        },
        nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(LeiJiLoginGiftProp);
ZEV_REGISTER_TYPE(LeiJiLoginGiftList);
ZEV_REGISTER_TYPE(LeiJiLoginGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LeiJiLoginGiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
