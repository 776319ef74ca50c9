/*
 * Fills the reward centre's VIP tab and the popup that follows a VIP rise, and sends the claims
 * made from the tab. On load the tab copies the packs to show out of the cache, then requests the
 * free gift, and its reply drives the binding of list, cells, button and red dots. Clicks on a
 * pack arrive through the list's callback, clicks on the free gift through its own button, and
 * both requests finish in callbacks that look the panel up again through a handle. The popup binds
 * from the cached player, rules and level gift. The player's VIP level is read afresh from the
 * facade at each use, so the two windows share no copy of it. The tab's page is static and
 * outlives a single panel.
 */
#include "events/jiangli/vip_gift_panels.h"

#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/window_record.h"
#include "ui/zev_loading.h"

#include <cstddef>
#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// The pointer is borrowed from the facade and null when there is no facade or no player yet, so
// callers test it and fetch it anew rather than keep it.
const ZevPlayerInfo* Player()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}

const ZevSysInfo* Rules()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
}

// The level before the rise comes boxed, as a number or as its text.
int32_t VariantInt(const Variant& value)
{
    return value.IsNumber() ? value.AsInt(0) : ParseInt32Or(NullableView(value.AsString()), 0);
}

// A missing player counts as VIP 0, the same as a player without VIP: the free gift's button is
// then disabled and its click ends in a toast.
int32_t VipLevel()
{
    const ZevPlayerInfo* player = Player();
    return player ? player->VipLevel : 0;
}

void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}
} // namespace

// Level gift rows

void ZevVIPGiftItemProp::Awake()
{
    GameObject& root = gameObject();
    oriPrice = services::LabelAt(root, 0);
    nowPrice = services::LabelAt(root, 1);
    btnText = services::LabelAt(root, 2);
    lbTitle = services::LabelAt(root, 3);
    cells = CellsAt(root, 0);
    btnGet = services::ObjectAt(root, 4);
    btnIcon = services::SpriteAt(root, 0);
    onBtnZevClick = events::ClickAt(root, 0);
}

void ZevVIPGiftItemProp::ZevDoBindValue(const Ref<ZevVIPLevelGiftItem>& item)
{
    // A null item leaves the row showing what it held before.
    if (!item)
        return;
    BindCells(cells, item->rewardItems);
    events::SetText(oriPrice, std::to_string(item->oriPrice));
    events::SetText(nowPrice, std::to_string(item->nowPrice));
    events::SetText(lbTitle, LocFormat("VIPGiftTitle", std::to_string(item->vipLevel)));
    const char* key = item->status == 2   ? "VIPGift_IsBuy"
                      : item->status == 1 ? "VIPGift_Buy"
                      : item->status == 0 ? "VIPGift_CanNotBuy"
                                          : nullptr;
    // A status other than 0, 1 or 2 leaves the button's text and enabled state as they were,
    // though cells, prices and title have already been rebound.
    if (!key)
        return;
    events::SetText(btnText, Loc(key));
    ZevButtonHelper::ZevSetButtonEnabled(btnGet.Get(), item->status == 1, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                         false);
}

Component& ZevVIPGiftList::EnsureItem(GameObject& row)
{
    // A row that already carries the component keeps it, so asking again for the same row does not
    // add a second one.
    auto* prop = row.GetComponent<ZevVIPGiftItemProp>();
    return prop ? *prop : row.AddComponent<ZevVIPGiftItemProp>();
}

// The VIP gift panel

void vipgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                               std::function<void(GameObject*)> cacheObj)
{
    ZevShow(parent, obj, Text(PanelTemplate),
            [update = std::move(update), cacheObj = std::move(cacheObj)](vipgiftZevUIManager& panel)
            {
                // The handle is taken before ZevShow runs, so cacheObj gets its object from the
                // handle and the panel reference is not used again after the update.
                const Handle<GameObject> object(panel.gameObject());
                // The page must be reset before the panel is shown, because ZevLoadValue opens the
                // table on the stored page.
                Page::pageIndex = 0;
                panel.ZevShow(update);
                if (cacheObj)
                    cacheObj(object.Get());
            },
            {RowTemplate});
}

void vipgiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    vipLevel = services::LabelAt(root, 0);
    lingqulabel = services::LabelAt(root, 1);
    rewards = CellsAt(root, 0);
    if (GameObject* list = services::ObjectAt(root, 4).Get())
    {
        auto* existing = list->GetComponent<ZevVIPGiftList>();
        vipGiftList = Handle<ZevVIPGiftList>(existing ? *existing : list->AddComponent<ZevVIPGiftList>());
    }
    rewardHint = services::ObjectAt(root, 5);
    giftHint = services::ObjectAt(root, 6);
    vipLingqu = events::ClickAt(root, 0);
    payBtn = events::ClickAt(root, 1);
    // The claim button has no object index of its own; its object comes from the click wrapper, so
    // vipLingqu has to be found first.
    if (OnClickWrapper* click = vipLingqu.Get())
        vipLingquObj = Handle<GameObject>(click->gameObject());
    pageTable = PageTableAt(root, 0);
    if (ZevVIPGiftList* list = vipGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &vipgiftZevUIManager::OnBuyVIPGiftZevClick));
    // Both handlers ignore their sender, so an empty Variant is enough.
    OnClick(payBtn, WhileAlive(*this, [this] { OnPayBtnZevClick(Variant()); }));
    OnClick(vipLingqu, WhileAlive(*this, [this] { OnVipLingquBtnZevClick(Variant()); }));
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &vipgiftZevUIManager::ZevOnPageChanged);
}

void vipgiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const ZevSysInfo* rules = Rules();
    vipLimitShow = rules && rules->vipLimitShow ? rules->vipLimitShow.Clone() : List<int32_t>::New();
    // The highest index whose limit the player reaches wins, and it then serves as the last
    // position shown in the pack list. With limits 1, 4 and 8 at VIP 5, last becomes 1 and the
    // packs at positions 0 and 1 are shown. If there are no limits or none is reached, last stays
    // -1 and the whole list is shown.
    std::ptrdiff_t last = -1;
    for (std::size_t i = 0; i < vipLimitShow.Count(); ++i)
        if (VipLevel() >= vipLimitShow[i])
            last = static_cast<std::ptrdiff_t>(i);
    // The shown list is a copy: the recharge window and the level-up popup read every level from the cache.
    const List<Ref<ZevVIPLevelGiftItem>> all =
        facade ? ZevGetVIPLevelGiftItems(*facade) : List<Ref<ZevVIPLevelGiftItem>>();
    // Only the list is new; its elements are the cached items themselves. Rebinding after a
    // purchase therefore reads the status from the same objects as the cache.
    giftList = List<Ref<ZevVIPLevelGiftItem>>::New();
    if (all)
        for (std::size_t i = 0; i < all.Count() && (last < 0 || static_cast<std::ptrdiff_t>(i) <= last); ++i)
            giftList.Add(all[i]);
    ZevInitVIPGift();
    // A reload keeps the page the player chose, since ZevOnPageChanged stores it; only Show puts
    // it back to 0.
    if (UIPageTable* table = pageTable.Get())
        table->Check(Page::pageIndex, false);
}

void vipgiftZevUIManager::ZevInitVIPGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // The qualifier is needed: inside this class the plain name means the member function, which
    // takes no arguments and hides the free one.
    zev::ZevInitVIPGift(*facade, WhileAlive(*this,
                                            [this](const Ref<ZevVIPGiftResp>& gift)
                                            {
                                                // The reply is stored before the binding, which
                                                // reads it for the cells, the button and the dots.
                                                vipGiftResp = gift;
                                                ZevBindVIPGift();
                                            }));
}

void vipgiftZevUIManager::ZevBindVIPGift()
{
    // A reply that arrives while the tab is hidden is kept in vipGiftResp but not drawn.
    if (!gameObject().activeInHierarchy())
        return;
    ZevBindVipGiftList();
    BindCells(rewards, vipGiftResp ? vipGiftResp->rewardItemList : List<Ref<ZevRewardItem>>());
    ZevLoadVIPGift();
}

void vipgiftZevUIManager::ZevBindVipGiftList()
{
    if (ZevVIPGiftList* list = vipGiftList.Get())
    {
        // The rows are updated first, so that Reposition lays out the new set.
        list->UpdateList(giftList, 0, false);
        list->Reposition();
    }
}

void vipgiftZevUIManager::ZevLoadVIPGift()
{
    const int32_t level = VipLevel();
    // VIP 0 is shown as level 1, while the button below still tests the real level and stays
    // disabled.
    events::SetText(vipLevel, LocFormat("vipgift_level", std::to_string(level == 0 ? 1 : level)));
    // Without a reply the gift counts as not received, so the red dot is on, and from VIP 1 the
    // button is enabled.
    const bool received = vipGiftResp && vipGiftResp->received;
    ZevButtonHelper::ZevSetButtonEnabled(vipLingquObj.Get(), level > 0 && !received, Text("ui_com_anniu1"),
                                         Text("ui_com_anniu2"), true);
    events::Show(rewardHint, !received);
    bool open = false;
    // Only the shown packs are searched: one that ZevLoadValue cut off does not light the dot,
    // even if it can be bought.
    for (const Ref<ZevVIPLevelGiftItem>& item : giftList)
        open = open || (item && item->status == 1);
    events::Show(giftHint, open);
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
    if (!item || item->status != 1)
        return;
    // The top bar offers recharge when gold is short; without one only the figure decides.
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    const ZevPlayerInfo* player = Player();
    // Gold equal to the price is enough: with a price of 500, 500 passes and 499 stops here.
    if (bar ? !bar->CheckGold(item->nowPrice) : (!player || player->gold < item->nowPrice))
        return;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return;
    // The confirmation and the reply both come later, when the panel may be gone, so the callbacks
    // hold a handle instead of this.
    const Handle<vipgiftZevUIManager> self(*this);
    auto onSure = [self, item]
    {
        ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        if (!facade)
            return;
        // The note is taken when the player confirms, before the request goes out, and is carried
        // into the reply for ReportGain and ShowReceived.
        const ClaimNote note = NoteClaim();
        ZevRewardVIPLevelGift(
            *facade, item->vipLevel,
            [self, item, note](bool success)
            {
                vipgiftZevUIManager* panel = self.Get();
                if (!success || !panel)
                    return;
                // The reason carries the pack's level, not the player's: the pack for VIP 3 gives
                // "VIPLevelGift_3".
                ReportGain(note, Format(Text("VIPLevelGift_{0}"), {FormatArg(item->vipLevel)}));
                ShowReceived(panel->gameObject(), panel->viewObj, item->rewardItems, note.names, true);
                panel->ZevBindVipGiftList();
                if (panel->onUpdate)
                    panel->onUpdate();
                TopBarFigures();
            },
            nullptr);
    };
    current->ZevShowBuyCountAlertView(Loc("BuyTitle"),
                                      Text(LocFormat("VIPGiftBuyHint", std::to_string(item->vipLevel))), item->nowPrice,
                                      Loc("cancel"), nullptr, Loc("sure"), onSure, false, Text("ui_com_yuanbao"));
}

void vipgiftZevUIManager::OnVipLingquBtnZevClick(const Variant&)
{
    // This test comes first so that VIP 0 gets an explanation; a gift already received ends
    // quietly below, without a request.
    if (VipLevel() == 0)
    {
        Toast("conquerVisit_tianziresp_3");
        return;
    }
    if (vipGiftResp && vipGiftResp->received)
        return;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const ClaimNote note = NoteClaim();
    const Handle<vipgiftZevUIManager> self(*this);
    ZevRewardVIPGift(
        *facade,
        [self, note](const Ref<ZevRewardVIPGiftResp>& resp)
        {
            if (!resp || !resp->status)
                return;
            // The gain is reported before the panel is looked up, so it counts even if the tab was
            // closed meanwhile. The level is read when the reply arrives: at VIP 4 the reason is
            // "VIPGift_4".
            ReportGain(note, Format(Text("VIPGift_{0}"), {FormatArg(VipLevel())}));
            vipgiftZevUIManager* panel = self.Get();
            if (!panel)
                return;
            // A reply without a gift state keeps the earlier one, which the button and the reward
            // display below then use.
            if (resp->vipGiftResp)
                panel->vipGiftResp = resp->vipGiftResp;
            TopBarFigures();
            if (panel->onUpdate)
                panel->onUpdate();
            // onUpdate is foreign code that may close or rebuild the tab, so the handle is asked
            // again before the panel is touched.
            if (!(panel = self.Get()))
                return;
            // The level text, button and dots are redrawn here; the cells and the pack list stay
            // as bound.
            panel->ZevLoadVIPGift();
            ShowReceived(panel->gameObject(), panel->viewObj,
                         panel->vipGiftResp ? panel->vipGiftResp->rewardItemList : List<Ref<ZevRewardItem>>(),
                         note.names, true);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(ZevVIPGiftItemProp);
ZEV_REGISTER_TYPE(ZevVIPGiftList);
ZEV_REGISTER_TYPE(vipgiftZevUIManager);

// The level-up popup

void viplevelupZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    spOldLevel = services::LabelAt(root, 0);
    spCurrentLevel = services::LabelAt(root, 1);
    spNextLevel = services::LabelAt(root, 2);
    rewards = CellsAt(root, 0);
    needPayObj = services::ObjectAt(root, 4);
    maxLevel = services::ObjectAt(root, 5);
}

void viplevelupZevUIManager::ZevDoInitShow(const Pars& objs, Action onFinished)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const ZevPlayerInfo* player = Player();
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && facade && player)
        sdk->vipLevelup(
            SdkRole{facade->ZevserverDbName, facade->ZevserverName, sdk->userId, player->playerId, player->nickName},
            player->Level, player->VipLevel);
    // No callback is passed, so the binding below does not wait for this update and uses what the
    // cache holds at that moment.
    if (facade)
        facade->ZevUpdateCache(nullptr, nullptr);
    // Both parameters are optional. Without the first the old level reads "VIP0"; without the
    // second onFinishedAction is left untouched. onFinished is separate and runs as soon as the
    // popup is bound.
    const std::size_t count = objs ? objs.Count() : 0;
    ZevBindValue(count > 0 ? VariantInt(objs[0]) : 0);
    if (count > 1)
        onFinishedAction = ParAction(objs[1]);
    if (onFinished)
        onFinished();
}

void viplevelupZevUIManager::ZevBindValue(int32_t oldLevel)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const int32_t level = VipLevel();
    const Ref<ZevVIPLevelGiftItem> gift = facade ? ZevGetVIPLevelGiftItem(*facade, level) : nullptr;
    // A missing gift is only logged; the cells are bound to an empty list and the rest of the
    // popup is still filled.
    if (!gift)
        LogWarning("viplevelupZevUIManager: no level gift is cached for VIP " + std::to_string(level));
    BindCells(rewards, gift ? gift->rewardItems : List<Ref<ZevRewardItem>>::New());
    const ZevSysInfo* rules = Rules();
    // Both branches set both blocks, so binding again leaves neither over from before. Without
    // cached rules the top level cannot be recognised and the next-level text is shown.
    if (rules && level == rules->maxVipLevel)
    {
        events::Show(needPayObj, false);
        events::Show(maxLevel, true);
    }
    else
    {
        const ZevPlayerInfo* player = Player();
        // The amount is what is still missing: with nextVipNeedMoney 500 and currentMoney 320 at
        // VIP 3, the text gets 180 and level 4.
        const int32_t need = player ? player->nextVipNeedMoney - player->currentMoney : 0;
        events::Show(needPayObj, true);
        events::SetText(spNextLevel,
                        Format(Loc("viplevelup_des"), {FormatArg(std::to_string(need)), FormatArg(level + 1)}));
        events::Show(maxLevel, false);
    }
    events::SetText(spOldLevel, "VIP" + std::to_string(oldLevel));
    events::SetText(spCurrentLevel, "VIP" + std::to_string(level));
}

void viplevelupZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        // A click on the shade beside the popup takes the same path as the close button.
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnClick(Variant(sender)); }));
    }
}

void viplevelupZevUIManager::ongotoBtnZevClick(const Variant& sender)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // A sender without an object is replaced by the popup's own object, so the window change has a
    // starting point.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    // Over the recharge window the popup goes back to it rather than opening a second one.
    const bool overPay = !controller->Windows.empty() && controller->Windows.back() &&
                         controller->Windows.back()->windowName == "ui_win_pay";
    if (overPay)
    {
        // The callback captures nothing and looks up the current window itself, since the popup is
        // being left. If that window is not the recharge window, the cast gives null and nothing
        // more happens. onFinishedAction is not passed on this path.
        ZevReturnBack(from,
                      []
                      {
                          UIController* c = UIController::instance();
                          if (auto* pay = dynamic_cast<payZevUIManager*>(c ? c->uiManager.Get() : nullptr))
                              pay->OnVipBtnZevClick(Variant(Handle<GameObject>(pay->gameObject())));
                      });
        return;
    }
    // Parameters go by position: the empty first one keeps true in second place.
    auto pars = Pars::New();
    pars.Add(Variant());
    pars.Add(Variant(true));
    ZevChangeWindow(from, Text("ui_win_pay"), pars, false, onFinishedAction);
}

void viplevelupZevUIManager::OnCloseBtnClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject()),
                  nullptr);
}

// Two handler names lead to the same close method. The names are strings, so renaming a method in
// C++ does not change them.
ZEV_REGISTER_TYPE(viplevelupZevUIManager)
    .Base<UIManager>()
    .Handler("ongotoBtnZevClick", &viplevelupZevUIManager::ongotoBtnZevClick)
    .Handler("OnCloseBtnClick", &viplevelupZevUIManager::OnCloseBtnClick)
    .Handler("OnCloseBtnZevClick", &viplevelupZevUIManager::OnCloseBtnClick);
} // namespace zev
