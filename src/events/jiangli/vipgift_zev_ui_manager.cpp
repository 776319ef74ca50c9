/*
 * Drives the VIP tab, from finding its widgets to claiming the free gift and buying level packs.
 * Awake wires the parts, ZevLoadValue rebuilds giftList and requests the free gift, and the reply
 * passes through ZevBindVIPGift, which draws the packs, the gift cells and the button state. Both
 * click handlers take a claim note before sending and use it in the reply to report and show the
 * gain. Replies are wrapped in WhileAlive because they capture the window, which may close first.
 * The chosen page lives in a static, outside any one window.
 */
#include "events/jiangli/vipgift_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/panel_steps.h"
#include "events/jiangli/vip_gift_steps.h"
#include "events/jiangli/zev_vip_gift_list.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <string>
#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

namespace
{
void VipTopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}
} // namespace

void vipgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                               std::function<void(GameObject*)> cacheObj)
{
    ShowOnFirstPage<vipgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void vipgiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    vipLevel = services::LabelAt(root, 0);
    lingqulabel = services::LabelAt(root, 1);
    rewards = CellsAt(root, 0);
    // A list component already on the object is reused; one is added only when none is there, so
    // repeated set-up does not stack a second list.
    if (GameObject* list = services::ObjectAt(root, 4).Get())
    {
        auto* existing = list->GetComponent<ZevVIPGiftList>();
        vipGiftList = Handle<ZevVIPGiftList>(existing ? *existing : list->AddComponent<ZevVIPGiftList>());
    }
    rewardHint = services::ObjectAt(root, 5);
    giftHint = services::ObjectAt(root, 6);
    vipLingqu = events::ClickAt(root, 0);
    payBtn = events::ClickAt(root, 1);
    // ZevLoadVIPGift needs the button's object rather than its click part, so the owner of the
    // click is kept here; it stays empty when the part is missing.
    if (OnClickWrapper* click = vipLingqu.Get())
        vipLingquObj = Handle<GameObject>(click->gameObject());
    pageTable = PageTableAt(root, 0);
    // Row clicks arrive at OnBuyVIPGiftZevClick with the row's gift. The weak binding keeps the
    // list from calling into a window that is gone.
    if (ZevVIPGiftList* list = vipGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &vipgiftZevUIManager::OnBuyVIPGiftZevClick));
    OnClick(payBtn, WhileAlive(*this, [this] { OnPayBtnZevClick(Variant()); }));
    OnClick(vipLingqu, WhileAlive(*this, [this] { OnVipLingquBtnZevClick(Variant()); }));
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &vipgiftZevUIManager::ZevOnPageChanged);
}

void vipgiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevHttpWrapper* facade = kit::Facade();
    const ZevSysInfo* rules = Rules();
    // Without rules, or without a limit list in them, an empty list stands in, so last stays -1
    // and the whole pack list is shown. Otherwise the limits are cloned, leaving the shared rules
    // untouched.
    vipLimitShow = rules && rules->vipLimitShow ? rules->vipLimitShow.Clone() : List<int32_t>::New();
    std::ptrdiff_t last = -1;
    // The loop has no early exit and keeps the highest index whose limit is met. That index is
    // then the last pack shown: with limits 0, 3, 6 and VIP 4, last becomes 1 and the first two
    // packs are kept.
    for (std::size_t i = 0; i < vipLimitShow.Count(); ++i)
        if (VipLevel() >= vipLimitShow[i])
            last = static_cast<std::ptrdiff_t>(i);
    // The shown list is a copy: the recharge window and the level-up popup read every level from the cache.
    const List<Ref<ZevVIPLevelGiftItem>> all =
        facade ? ZevGetVIPLevelGiftItems(*facade) : List<Ref<ZevVIPLevelGiftItem>>();
    giftList = List<Ref<ZevVIPLevelGiftItem>>::New();
    if (all)
        for (std::size_t i = 0; i < all.Count() && (last < 0 || static_cast<std::ptrdiff_t>(i) <= last); ++i)
            giftList.Add(all[i]);
    // Must follow the rebuild of giftList, because the reply's callback draws that list.
    ZevInitVIPGift();
    // Goes back to the page last stored by ZevOnPageChanged, so reloading the values does not move
    // the player to another page.
    if (UIPageTable* table = pageTable.Get())
        table->Check(Page::pageIndex, false);
}

void vipgiftZevUIManager::ZevInitVIPGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevInitVIPGift(*facade, WhileAlive(*this,
                                            [this](const Ref<ZevVIPGiftResp>& gift)
                                            {
                                                // The reply is stored before binding, so it is kept
                                                // even when ZevBindVIPGift turns back because the
                                                // window is inactive.
                                                vipGiftResp = gift;
                                                ZevBindVIPGift();
                                            }));
}

void vipgiftZevUIManager::ZevBindVIPGift()
{
    if (!gameObject().activeInHierarchy())
        return;
    ZevBindVipGiftList();
    // With no gift in hand the cells are bound to a null list instead of reading through a null
    // reply.
    BindCells(rewards, vipGiftResp ? vipGiftResp->rewardItemList : List<Ref<ZevRewardItem>>());
    ZevLoadVIPGift();
}

void vipgiftZevUIManager::ZevBindVipGiftList()
{
    if (ZevVIPGiftList* list = vipGiftList.Get())
    {
        list->UpdateList(giftList, 0, false);
        list->Reposition();
    }
}

void vipgiftZevUIManager::ZevLoadVIPGift()
{
    const int32_t level = VipLevel();
    // VIP 0 is written as level 1, while the button below still uses the real level and is
    // disabled at 0.
    SetText(vipLevel, kit::LocFormat("vipgift_level", std::to_string(level == 0 ? 1 : level)));
    // A null reply counts as not received, so at VIP 3 without one the button is enabled and the
    // hint is lit.
    const bool received = vipGiftResp && vipGiftResp->received;
    ZevButtonHelper::ZevSetButtonEnabled(vipLingquObj.Get(), level > 0 && !received, Text("ui_com_anniu1"),
                                         Text("ui_com_anniu2"), true);
    SetActive(rewardHint, !received);
    // One pack with status 1 is enough to light the dot: statuses 2, 0, 1 light it, 2, 0, 0 do
    // not. Only giftList is searched, so packs cut off by the level limit have no effect.
    bool open = false;
    for (const Ref<ZevVIPLevelGiftItem>& item : giftList)
        open = open || (item && item->status == 1);
    SetActive(giftHint, open);
}

void vipgiftZevUIManager::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    Page::pageIndex = index;
}

void vipgiftZevUIManager::OnVIPRightBtnZevClick(const Variant&)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->VIPRight(Handle<GameObject>(gameObject()));
}

void vipgiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(gameObject()));
}

void vipgiftZevUIManager::OnBuyVIPGiftZevClick(const Ref<ZevVIPLevelGiftItem>& item)
{
    // Only status 1 can be bought; a row in another state ignores the click before any gold check
    // or alert.
    if (!item || item->status != 1)
        return;
    // The top bar offers recharge when gold is short; without one only the figure decides.
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    const ZevPlayerInfo* player = Player();
    // Without a bar, gold equal to the price is enough: 100 against 100 goes on, 99 stops, and so
    // does a missing player.
    if (bar ? !bar->CheckGold(item->nowPrice) : (!player || player->gold < item->nowPrice))
        return;
    UIController* controller = UIController::instance();
    // The alert is opened on the controller's current window, so without one the purchase ends
    // here and nothing is sent.
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return;
    // The claim is sent when the window closed under the alert; only its answer needs the window.
    auto onSure =
        [item, shown = WhileAlive(*this,
                                  [this, item](bool success, const ClaimNote& note)
                                  {
                                      // A failed claim changes nothing in the window: no gain is
                                      // reported, no rewards are shown and the list is not
                                      // redrawn.
                                      if (!success)
                                          return;
                                      ReportGain(note, Format(Text("VIPLevelGift_{0}"), {FormatArg(item->vipLevel)}));
                                      ShowReceived(gameObject(), viewObj, item->rewardItems, note.names, true);
                                      ZevBindVipGiftList();
                                      // The opener's update may end this window, so it comes after
                                      // the last use of the members; the call that follows is a
                                      // free function.
                                      if (onUpdate)
                                          onUpdate();
                                      VipTopBarFigures();
                                  })]
    {
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        // Taken on confirmation and before the request leaves, then carried by value into the
        // reply, so the report belongs to this claim.
        const ClaimNote note = NoteClaim();
        ZevRewardVIPLevelGift(
            *facade, item->vipLevel, [shown, note](bool success) { shown(success, note); }, nullptr);
    };
    current->ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"), Text(kit::LocFormat("VIPGiftBuyHint", std::to_string(item->vipLevel))), item->nowPrice,
        kit::Loc("cancel"), nullptr, kit::Loc("sure"), onSure, false, Text("ui_com_yuanbao"));
}

void vipgiftZevUIManager::OnVipLingquBtnZevClick(const Variant&)
{
    // Level 0 gets a message instead of a request. A missing player record also reads as 0 and
    // ends here.
    if (VipLevel() == 0)
    {
        kit::Toast("conquerVisit_tianziresp_3");
        return;
    }
    if (vipGiftResp && vipGiftResp->received)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const ClaimNote note = NoteClaim();
    auto show = WhileAlive(*this,
                           [this, note](const Ref<ZevRewardVIPGiftResp>& resp)
                           {
                               // A reply without a gift leaves the earlier one in place, so the
                               // rewards shown below still have a source.
                               if (resp->vipGiftResp)
                                   vipGiftResp = resp->vipGiftResp;
                               VipTopBarFigures();
                               // The opener's update may close the window.
                               const auto tellOpener = [this]
                               {
                                   if (onUpdate)
                                       onUpdate();
                               };
                               // The steps below read members, so they run only if the window
                               // outlived the opener's callback.
                               if (!StillAliveAfter(*this, tellOpener))
                                   return;
                               ZevLoadVIPGift();
                               ShowReceived(gameObject(), viewObj,
                                            vipGiftResp ? vipGiftResp->rewardItemList : List<Ref<ZevRewardItem>>(),
                                            note.names, true);
                           });
    ZevRewardVIPGift(
        *facade,
        [note, show](const Ref<ZevRewardVIPGiftResp>& resp)
        {
            // This test also protects the show callback, which reads the reply without checking it
            // for null.
            if (!resp || !resp->status)
                return;
            // Reported outside the WhileAlive wrapper, so the gain is recorded even if the window
            // closed before the reply; only the display depends on the window.
            ReportGain(note, Format(Text("VIPGift_{0}"), {FormatArg(VipLevel())}));
            show(resp);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(vipgiftZevUIManager);

// Initialising this constant is what registers Page for the reset, so the definition is needed
// even though its value is not read here.
const bool vipgiftZevUIManager::Page::resetWithEngine = ResetWithEngine<Page>("vipgiftPage");
} // namespace zev
