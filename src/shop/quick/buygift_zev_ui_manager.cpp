/*
 * Asks the server for the day's gift, shows it, takes the payment and then presents the grant. The
 * same check runs on opening and after a paid order, and its answer in resp decides what is bound,
 * what can be paid for and whether ZevdoBack leaves the window. The step that follows the reward
 * popup is passed along as onPopup and kept in onPopupClosed until the popup closes. Answers can
 * arrive after the window is gone, so the callbacks that use it are tied to its lifetime.
 */
#include "shop/quick/buygift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/payment_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "resources/object_cache.h"
#include "shop/pay/zev_pay_start.h"
#include "shop/quick/quick_common.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_scroll_list.h"

namespace zev
{
using namespace quick;

void buygiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    if (GameObject* list = services::ObjectAt(root, 0).Get())
    {
        // A list component already on the object is reused, so the object does not end up with
        // two. Its grid is replaced only if the window has one at that position.
        auto* existing = list->GetComponent<ZevReceivedItemScrollList>();
        rewardList =
            Handle<ZevReceivedItemScrollList>(existing ? *existing : list->AddComponent<ZevReceivedItemScrollList>());
        if (const Handle<ui::Grid> grid = services::GridAt(root, 0))
            rewardList->grid = grid;
    }
    payBtn = services::ObjectAt(root, 1);
    titleLabel = services::LabelAt(root, 0);
    descLabel = services::LabelAt(root, 1);
    starFx = FindWindowFx(root);
}

void buygiftZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The window hands the finish on itself once it checked the gift.
    auto then = WhileAliveOr(
        *this, [this, onFinished] { ZevdoCheckBuyGift(onFinished, nullptr); },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    // The reward item asset is cached before the check, since binding the answer fills the list
    // with it. Without a cache the check starts at once. If the window dies while loading,
    // onFinished still runs, so whoever opened it is not left waiting.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, then, {"ui_item_receiveditem"});
    else
        then();
}

void buygiftZevUIManager::ZevDoEnable()
{
    PlayFxOnce(starFx);
}

void buygiftZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(*this);
}

// onBound runs on each way out: without a facade, after binding, and when the request's fallback
// is taken. The opening flow waits for it, so a new early return must call it too.
void buygiftZevUIManager::ZevdoCheckBuyGift(std::function<void()> onBound, std::function<void()> onPopup)
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        if (onBound)
            onBound();
        return;
    }
    // Read before the request goes out and handed to the reward popup when the answer is bound.
    allWuJiangNames = GetAllWuJiangNames(*facade);
    ZevcheckBuyGift(*facade, WhileAliveOr(
                                 *this,
                                 [this, onBound, onPopup](const Ref<ZevCheckBuyGiftResp>& answer)
                                 {
                                     // Stored first because ZevBindValue reads resp and not the
                                     // argument.
                                     resp = answer;
                                     ZevBindValue(onPopup);
                                     if (onBound)
                                         onBound();
                                 },
                                 [onBound](auto&&...)
                                 {
                                     if (onBound)
                                         onBound();
                                 }));
}

void buygiftZevUIManager::ZevBindValue(const std::function<void()>& onPopup)
{
    if (!resp)
        return;
    // The flag and the object are both needed: an answer can carry an object whose flag is false,
    // and that one must not be shown. Gift and grant are independent, so with both the gift is
    // bound first and the popup then opens over it.
    const bool hasGift = resp->hasShowItem && resp->showItem;
    const bool hasGrant = resp->hasRewardItem && resp->buyGiftResp;
    if (hasGift)
    {
        ZevButtonHelper::ZevSetButtonEnabled(payBtn.Get(), true, Text("ui_com_anniu1"), Text("ui_com_anniu2"), false);
        const ZevBuyGiftShowItem& gift = *resp->showItem;
        SetText(titleLabel, Format(kit::Loc("buygift_title"), {FormatArg(gift.price)}));
        SetText(descLabel, Format(kit::Loc("buygift_desp"), {FormatArg(gift.price), FormatArg(gift.point)}));
        if (ZevReceivedItemScrollList* list = rewardList.Get())
        {
            // The list gets a copy, so changes to it do not reach the one in resp. A gift without
            // items passes an empty list, which replaces the rows of an earlier answer.
            list->UpdateList(gift.items ? gift.items.Clone() : List<Ref<ZevRewardItem>>::New(), 0, false);
            list->Reposition();
        }
    }
    else if (!hasGrant)
    {
        ZevShowWarning(kit::Loc("Hint"), kit::Loc("noTodayBuyGift"), kit::Loc("sure"),
                       Weak(*this, &buygiftZevUIManager::ZevdoBack), false);
        return;
    }
    else
        ZevButtonHelper::ZevSetButtonEnabled(payBtn.Get(), true, Text("ui_com_anniu14"), Text("ui_com_anniu15"), false);
    if (!hasGrant)
        return;
    // Set before the popup is shown, because closing the popup runs it. The opening check passes
    // no onPopup, so closing goes to ZevdoBack; the check after a payment passes ZevReceivedBack,
    // which looks at the VIP level first.
    onPopupClosed = [onPopup, back = WhileAlive(*this, [this] { ZevdoBack(); })]
    {
        if (onPopup)
            onPopup();
        else
            back();
    };
    const List<Ref<ZevRewardItem>>& items = resp->buyGiftResp->rewardItems;
    auto keep = WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; });
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items, allWuJiangNames, keep, false,
                      Weak(*this, &buygiftZevUIManager::OnRewardViewClosed));
}

void buygiftZevUIManager::OnRewardViewClosed()
{
    // Taken out and cleared before the call, so a second close finds nothing to run and a step set
    // during the call is not wiped afterwards.
    const std::function<void()> closed = std::move(onPopupClosed);
    onPopupClosed = nullptr;
    if (closed)
        closed();
}

// Never returns null: without a shown gift the item keeps its default fields. The gift's points
// travel as the item's count, so a gift with price 6 and 60 points becomes price 6.0 and count 60.
Ref<ZevGiftItem> buygiftZevUIManager::GiftItem() const
{
    auto item = MakeRef<ZevGiftItem>();
    if (resp && resp->showItem)
    {
        item->id = resp->showItem->id;
        item->itemId = resp->showItem->itemId;
        item->price = static_cast<float>(resp->showItem->price);
        item->count = resp->showItem->point;
    }
    return item;
}

void buygiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    // Tested before the gift, so with payments switched off this toast appears whether or not
    // there is a gift.
    if (ZevIsNoPay())
    {
        kit::Toast("payfunctionnotopen");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    // resp may still hold a gift from an earlier answer after the player's showBuyGift has been
    // turned off, so both are tested.
    if (!facade || !facade->PlayerFields().showBuyGift || !resp || !resp->showItem)
    {
        kit::Toast("todaynoGift");
        return;
    }
    const ZevPlayerInfo* p = Player();
    // Remembered before paying, because the grant brings a new player record and ZevReceivedBack
    // needs the old level to compare with.
    oldVipLevel = p ? p->VipLevel : 0;
    ZevdoBuyGift(*facade,
                 WhileAlive(*this,
                            [this]
                            {
                                // Fetched again, since this runs only after the server has
                                // answered.
                                ZevHttpWrapper* f = Facade();
                                ZEV_FAIL_NULL(f);
                                // With an SDK that submits on its own pay page, the purchase is
                                // announced to the server but no order is started from here.
                                if (Is3rdSubmit())
                                    return;
                                ZevStartPayment(*f, GiftItem(),
                                                WhileAlive(*this,
                                                           [this](const Ref<ZevCheckOrderResp>& paid)
                                                           {
                                                               if (!paid || !paid->success)
                                                                   return;
                                                               // The paid order does not carry the reward; a new
                                                               // check fetches it. ZevReceivedBack waits for the
                                                               // popup to close, not for the answer.
                                                               ZevdoCheckBuyGift(
                                                                   nullptr,
                                                                   WhileAlive(*this, [this] { ZevReceivedBack(); }));
                                                           }));
                            }));
}

// Compares the granted level with the one stored at the press of the pay button: 3 to 4 opens the
// level-up window, 3 to 3 goes straight to ZevdoBack. The level-up window is given the old level
// first and the way back second.
void buygiftZevUIManager::ZevReceivedBack()
{
    const bool granted = resp && resp->hasRewardItem && resp->buyGiftResp && resp->buyGiftResp->playerInfo;
    if (granted && resp->buyGiftResp->playerInfo->VipLevel > oldVipLevel)
    {
        auto pars = Pars::New();
        pars.Add(Variant(oldVipLevel));
        pars.Add(ActionPar(Weak(*this, &buygiftZevUIManager::ZevdoBack)));
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_viplevelup"), pars, true, nullptr);
        return;
    }
    ZevdoBack();
}

// Stays open while the latest answer still offers a gift, so it can be bought after a grant is
// shown. The close button does not come through here and leaves in either case.
void buygiftZevUIManager::ZevdoBack()
{
    if (resp && resp->hasShowItem)
        return;
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void buygiftZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The click handlers are registered under text names, so a lookup by name depends on these strings
// and not on the C++ method names.
ZEV_REGISTER_TYPE(buygiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &buygiftZevUIManager::OnPayBtnZevClick)
    .Handler("OnCloseBtnZevClick", &buygiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
