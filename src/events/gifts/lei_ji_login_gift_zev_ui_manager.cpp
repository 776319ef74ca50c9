/*
 * Runs the two-tab window for accumulated-login rewards. Opening caches the row templates, fetches
 * the record and picks a tab; the page table then calls OnPageChange, which sets curTabItem, sorts
 * its items and fills the list. A claim press on a row comes back to OnGetBtnZevClick, which
 * either points the player to the pay window or requests the reward. On success the item is marked
 * claimed in the record already held and the list is redrawn from it, without a new fetch.
 */
#include "events/gifts/lei_ji_login_gift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/tasks_api.h"
#include "api/reward_order.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/type_registry.h"
#include "events/gifts/lei_ji_login_gift_list.h"
#include "events/gifts/leiji_login_gift_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <utility>

namespace zev
{
using LeiJiLoginGiftWindow = LeiJiLoginGiftZevUIManager;

using namespace events;

void LeiJiLoginGiftWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    GameObject& root = gameObject();
    titleLabel = services::LabelAt(root, 0);
    descLabel = services::LabelAt(root, 1);
    tabTitleLabels = {services::LabelAt(root, 2), services::LabelAt(root, 3)};
    pageTable = services::At(root, &UIPageTableContainer::pageTables, 0);
    if (GameObject* listObject = services::ObjectAt(root, 0).Get())
    {
        // An existing list component is reused, so a repeated call does not add a second one.
        auto* list = listObject->GetComponent<LeiJiLoginGiftList>();
        leiJiLoginGiftList = Handle<LeiJiLoginGiftList>(list ? *list : listObject->AddComponent<LeiJiLoginGiftList>());
    }
    // Hooked up before ZevLoadValue calls Check, because the first tab is bound through this
    // callback.
    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = Weak(*this, &LeiJiLoginGiftWindow::OnPageChange);
    if (LeiJiLoginGiftList* list = leiJiLoginGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &LeiJiLoginGiftWindow::OnGetBtnZevClick));
}

void LeiJiLoginGiftWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Reset when there is no parameter, so that an earlier opener's refresh is not run for this
    // one.
    onUpdate = pars && pars.Count() > 0 ? ParAction(pars[0]) : std::function<void()>();
    auto loaded = WhileAlive(*this, [this, onFinished = std::move(onFinished)] { ZevInit(onFinished); });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "LeiJiLoginGift", nullptr, std::move(loaded),
                           {"ui_item_receiveditem", "ui_item_leijiLoginGift"});
    else
        loaded();
}

void LeiJiLoginGiftWindow::ZevInit(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitLeiJiLoginGift(*facade,
                          WhileAlive(*this,
                                     [this, onFinished = std::move(onFinished)](const Ref<ZevLeiJiLoginGiftResp>& resp)
                                     {
                                         // A null reply is stored as well: ZevLoadValue then
                                         // returns early, but onFinished still runs, so the opener
                                         // is not left waiting.
                                         myResp = resp;
                                         ZevLoadValue();
                                         if (onFinished)
                                             onFinished();
                                     }));
}

void LeiJiLoginGiftWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// Finds the first tab with an item not yet claimed, even one that cannot be claimed yet. If tab 0
// has just status 2 and tab 1 has a status 0, the result is 1; with nothing left it is 0.
int32_t LeiJiLoginGiftWindow::ZevCheckHasReward() const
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
        // Counted for a null tab too, so the index stays in step with the tab's position in the
        // record.
        ++index;
    }
    return 0;
}

void LeiJiLoginGiftWindow::ZevLoadValue()
{
    if (!myResp)
        return;
    if (UIPageTable* t = pageTable.Get())
        t->Check(ZevCheckHasReward(), false);
    // Bounded by both the labels and the tabs, so a record with one tab leaves the second label
    // alone.
    for (size_t i = 0; i < tabTitleLabels.size() && myResp->tabs && i < myResp->tabs.Count(); ++i)
        if (myResp->tabs[i])
            SetText(tabTitleLabels[i], myResp->tabs[i]->tabTitle);
}

void LeiJiLoginGiftWindow::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    // An index outside the two tabs, or beyond those in the record, keeps the current tab, and the
    // list is simply redrawn from it.
    if (myResp && myResp->tabs && index >= 0 && index < 2 && static_cast<size_t>(index) < myResp->tabs.Count())
        curTabItem = myResp->tabs[index];
    ZevUpdateList();
    if (curTabItem)
    {
        SetText(titleLabel, curTabItem->title);
        SetText(descLabel, curTabItem->desc);
    }
}

void LeiJiLoginGiftWindow::ZevSortList()
{
    if (!curTabItem || !curTabItem->leiJiItems)
        return;
    // Sorts the tab's own list in place, so the order in the held record changes as well.
    std::sort(curTabItem->leiJiItems.begin(), curTabItem->leiJiItems.end(),
              [](const Ref<ZevLeiJiLoginGiftItem>& a, const Ref<ZevLeiJiLoginGiftItem>& b)
              {
                  // Null items go last. Two nulls compare as equal, which keeps the strict
                  // ordering that std::sort requires.
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  // The pairs compare the VIP level first and the days second, so (0, 7) is less
                  // than (1, 3).
                  return RewardBefore(a->status, std::pair{a->vipLevel, a->totalDays}, b->status,
                                      std::pair{b->vipLevel, b->totalDays});
              });
}

void LeiJiLoginGiftWindow::ZevUpdateList()
{
    LeiJiLoginGiftList* list = leiJiLoginGiftList.Get();
    if (!curTabItem || !list)
        return;
    // Must come before UpdateList, because the rows take the level from the list while they are
    // filled.
    list->ZevVipLevel = curTabItem->vipLevel;
    // Sorted on each update, since a claim changes an item's status and with it its place.
    ZevSortList();
    list->UpdateList(curTabItem->leiJiItems, 0, false);
    list->Reposition();
}

void LeiJiLoginGiftWindow::OnGetBtnZevClick(const Ref<ZevLeiJiLoginGiftItem>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!item || !curTabItem || item->status == 2)
        return;
    // Read before the request, so that the level in the reply can be compared with it to notice a
    // rise.
    const int32_t vip = PlayerVip();
    // On a tab of type 1 the item's own level counts: VIP 2 pressing a level 3 item is offered the
    // pay window, and no claim is sent.
    if (curTabItem->tabType == 1 && vip < item->vipLevel)
    {
        ZevShowAlertView(Localized("tip"),
                         Text(Format(Localized("leiJiLogin_getRewardTip").str(), {FormatArg(item->vipLevel)})),
                         Localized("cancel"), nullptr, Localized("sure"),
                         WhileAlive(*this,
                                    [this] {
                                        ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_pay"),
                                                        UIManager::Pars::New(), true, nullptr);
                                    }),
                         false);
        return;
    }
    // The same rule as the row's button for status 0. With a tab level of 3, VIP 1 passes at 7 of
    // 7 days but stops here at 5 of 7.
    if (vip < curTabItem->vipLevel && item->curDays < item->totalDays)
        return;
    // Taken before the claim, so the popup gets the generals owned before the reward.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetLeiJiLoginReward(*facade, curTabItem->tabType, item->id,
                           WhileAlive(*this,
                                      [this, item, names, vip](const Ref<LeiJiLoginGiftRewardResp>& reply)
                                      {
                                          if (!reply || !reply->success)
                                              return;
                                          // The captured item is the one in the tab's list, so the
                                          // redraw below shows it as claimed.
                                          item->status = 2;
                                          ZevUpdateList();
                                          if (onUpdate)
                                              onUpdate();
                                          if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                              top->UpdateValue();
                                          // A reply without player info keeps the old level, which
                                          // counts as no rise.
                                          const int32_t newVip = reply->playerInfo ? reply->playerInfo->VipLevel : vip;
                                          // Remembers the view that the popup hands back, so that
                                          // the next claim passes it in again through viewObj.
                                          auto keep = WhileAlive(*this,
                                                                 [this](GameObject* view)
                                                                 {
                                                                     if (view)
                                                                         viewObj = Handle<GameObject>(*view);
                                                                 });
                                          // A VIP rise is congratulated once the popup is closed.
                                          auto closed = WhileAlive(*this,
                                                                   [this, vip, newVip]
                                                                   {
                                                                       // Going from VIP 2 to 3 opens the level-up window
                                                                       // with the old level, 2, as its parameter; an
                                                                       // unchanged level opens nothing.
                                                                       if (newVip <= vip)
                                                                           return;
                                                                       auto pars = UIManager::Pars::New();
                                                                       pars.Add(Variant(vip));
                                                                       ZevShowWindow(Handle<GameObject>(gameObject()),
                                                                                     Text("ui_win_viplevelup"), pars,
                                                                                     true, nullptr);
                                                                   });
                                          ShowReceivedItems(
                                              Handle<GameObject>(gameObject()), viewObj, item->rewardItems, names,
                                              [keep](Handle<GameObject> view) { keep(view.Get()); }, false, closed);
                                      }),
                           nullptr);
}

void LeiJiLoginGiftWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(LeiJiLoginGiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LeiJiLoginGiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
