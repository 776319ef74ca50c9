/*
 * Runs the month card tab, which has the card itself with its daily reward and a list of welfare
 * gifts. One response feeds both pages: binding fills the cells, then draws the card's state, then
 * the sorted welfare list. The days left choose between buying, renewing and claiming, in the
 * drawing and in the click handler alike. Both kinds of claim replace the response with the one in
 * the answer and redraw only their own part. The selected page is kept outside the panel, so it is
 * still known when the tab is built again.
 */
#include "events/jiangli/monthcard_zev_ui_manager.h"

#include "api/reward_order.h"
#include "api/shop/gift_hints_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_welfare_reward_list.h"
#include "protocol/messages/recharge.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
GameObject* ObjectOf(const Handle<ui::Button>& button)
{
    // Returns null for an empty handle, so callers can test the result without touching a missing
    // button.
    return button ? &button->gameObject() : nullptr;
}

void TopBarFull()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

void MonthCardTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}

// The top bar's recharge entry; without a bar the recharge window opens over the others with the panel's reload.
void AddGold(GameObject& panel, std::function<void()> reload)
{
    // With a bar present the reload is not used at all; it matters only for the window opened
    // below.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
    {
        bar->AddGold(Handle<GameObject>(panel));
        return;
    }
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return;
    auto pars = UIManager::Pars::New();
    // The reload travels as the window's first parameter, so the payment window can bring this
    // panel up to date.
    pars.Add(ActionPar(std::move(reload)));
    current->ZevShowWindowWithOthersHide(Handle<GameObject>(current->gameObject()), Text("ui_win_pay"), pars, true,
                                         nullptr);
}
} // namespace

void monthcardZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    ShowOnFirstPage<monthcardZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void monthcardZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    rewards = CellsAt(root, 0);
    btnLingqu = ObjectOf(events::ButtonAt(root, 0)) ? Handle<GameObject>(*ObjectOf(events::ButtonAt(root, 0)))
                                                    : Handle<GameObject>();
    lbBtn = services::LabelAt(root, 0);
    xufei = services::ObjectAt(root, 4);
    if (GameObject* list = services::ObjectAt(root, 5).Get())
    {
        // A list already on the object is reused, since adding blindly would leave two components
        // working on the same rows.
        auto* existing = list->GetComponent<ZevWelfareRewardList>();
        welfareList = Handle<ZevWelfareRewardList>(existing ? *existing : list->AddComponent<ZevWelfareRewardList>());
    }
    monthCardHint = services::ObjectAt(root, 6);
    welfareHint = services::ObjectAt(root, 7);
    remainDay = services::LabelAt(root, 1);
    monthcardCount = services::LabelAt(root, 2);
    lingquBtn = events::ClickAt(root, 0);
    checkBtn = events::ClickAt(root, 1);
    pageTable = PageTableAt(root, 0);
    texture = TextureAt(root, 0);
    fx = FxAt(root, 0);
    // The click lambdas capture this and are therefore guarded; the list and page callbacks below
    // get the same protection from Weak.
    OnClick(lingquBtn, WhileAlive(*this, [this] { OnLingquBtnZevClick(Variant()); }));
    OnClick(checkBtn, WhileAlive(*this, [this] { ZevOnCheckBtnClick(Variant(Handle<GameObject>(gameObject()))); }));
    if (ZevWelfareRewardList* list = welfareList.Get())
        list->SetOnBtnZevClick(Weak(*this, &monthcardZevUIManager::OnGetBtnZevClick));
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &monthcardZevUIManager::ZevOnPageChanged);
}

void monthcardZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // A held card is drawn at once without a request. The page is selected afterwards from the
    // remembered index, whether or not a card is there yet.
    if (monthCardResp)
        ZevBindMonthCard();
    else
        ZevInitMonthCard();
    if (UIPageTable* table = pageTable.Get())
        table->Check(Page::pageIndex, false);
}

void monthcardZevUIManager::ZevInitMonthCard()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // There is no earlier copy to show here: the tab stays unfilled until the answer arrives.
    ZevRefreshMonthCard(*facade,
                        WhileAlive(*this,
                                   [this](const Ref<ZevMonthCardResp>& card)
                                   {
                                       monthCardResp = card;
                                       ZevBindMonthCard();
                                   }),
                        nullptr);
}

void monthcardZevUIManager::ZevBindMonthCard()
{
    if (!monthCardResp)
        return;
    // The reward cells are filled only here; a claim calls ZevLoadMonthCard alone, which leaves
    // them as they are.
    BindCells(rewards, monthCardResp->rewardItemList);
    ZevLoadMonthCard();
    ZevBindWelfareGift();
}

void monthcardZevUIManager::ZevLoadMonthCard()
{
    if (!monthCardResp)
        return;
    const ZevMonthCardResp& card = *monthCardResp;
    SetText(monthcardCount, std::to_string(card.count));
    SetActive(welfareHint, ZevHasWelfareReward());
    // Negative days mean no card: buy text, enabled button, no remaining time. 0 shows "0/30" with
    // the renew text and an enabled button. 12 shows "12/30" with the claim text, and the button
    // is enabled only while received is false.
    if (card.remainDays < 0)
    {
        SetText(lbBtn, kit::Loc("monthCard_buy"));
        ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), true, false);
        SetActive(xufei, false);
    }
    else
    {
        SetActive(xufei, true);
        SetText(remainDay, std::to_string(card.remainDays) + "/30");
        if (card.remainDays != 0)
        {
            SetText(lbBtn, kit::Loc("monthCard_lingqu"));
            ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), !card.received, false);
        }
        else
        {
            SetText(lbBtn, kit::Loc("monthCard_xufei"));
            ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), true, false);
        }
    }
    SetActive(monthCardHint, ZevMonthCardHint());
    const ZevHttpWrapper* facade = kit::Facade();
    const bool offered = facade && ZevShowMonthCardGift(*facade);
    const Text picture(offered ? "ui_background_yueka_01" : "ui_background_yueka");
    // This method runs again after each claim, so the picture is reloaded only when its name
    // really changes.
    if (TextureLoader* loader = texture.Get(); loader && loader->mTextureName != picture)
        loader->reload(picture, nullptr);
    if (OnClickWrapper* check = checkBtn.Get())
        check->gameObject().SetActive(offered);
    // Play and Stop are both needed, because the offer can end while the tab stays open.
    if (UI3DFX* effect = fx.Get())
    {
        if (offered)
            effect->Play();
        else
            effect->Stop();
    }
}

void monthcardZevUIManager::ZevBindWelfareGift()
{
    ZevWelfareRewardList* list = welfareList.Get();
    if (!list || !monthCardResp)
        return;
    // The list inside the held response is itself reordered, as ZevSortList works on a reference
    // and returns that same list.
    list->UpdateList(ZevSortList(monthCardResp->items), 0, false);
    list->Reposition();
}

bool monthcardZevUIManager::ZevHasWelfareReward() const
{
    // Without a card or without rows there is nothing to claim.
    if (!monthCardResp || !monthCardResp->items)
        return false;
    // One row with status 1 is enough: statuses 0, 2, 1 give true and 0, 2 give false. Null rows
    // are skipped.
    for (const Ref<ZevWelfareItem>& row : monthCardResp->items)
        if (row && row->status == 1)
            return true;
    return false;
}

bool monthcardZevUIManager::ZevMonthCardHint() const
{
    // With received true, a gift status of 1 still gives true and 0 gives false. With received
    // false the gift status no longer matters, and without a response the result is false.
    return monthCardResp && (!monthCardResp->received || monthCardResp->monthCardGiftStatus == 1);
}

List<Ref<ZevWelfareItem>>& monthcardZevUIManager::ZevSortList(List<Ref<ZevWelfareItem>>& list)
{
    // The two member pointers tell the shared sorter which fields to read: the row's status and
    // its needed count.
    SortRewards(list, &ZevWelfareItem::status, &ZevWelfareItem::needCount);
    return list;
}

void monthcardZevUIManager::OnLingquBtnZevClick(const Variant&)
{
    if (!monthCardResp)
        return;
    // Covers both the missing card (below 0) and the expired one (0), matching the buy and renew
    // texts on the button. Only from 1 day upwards is a claim sent.
    if (monthCardResp->remainDays < 1)
    {
        OnPayBtnZevClick(Variant());
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Has to be taken before the request, while the player's belongings are still those from
    // before the reward.
    const ClaimNote note = NoteClaim();
    // The bar's update may close the window: showing the card asks again.
    auto keep = WhileAlive(*this,
                           [this](const Ref<ZevRewardMonthCardResp>& resp)
                           {
                               if (resp->monthCard)
                                   monthCardResp = resp->monthCard;
                           });
    auto show = WhileAlive(*this,
                           [this, note]
                           {
                               if (!monthCardResp)
                                   return;
                               ZevLoadMonthCard();
                               ShowReceived(gameObject(), viewObj, monthCardResp->rewardItemList, note.names, true);
                           });
    // The callback itself does not capture this, so the gain is reported and the bar refreshed
    // even after the tab is closed. Storing the new card comes before the bar's update and drawing
    // after it, because that update may end the panel.
    ZevGetMonthCard(
        *facade, monthCardResp->id,
        [note, keep, show](const Ref<ZevRewardMonthCardResp>& resp)
        {
            if (!resp || !resp->status)
                return;
            ReportGain(note, "MonthCard");
            keep(resp);
            TopBarFull();
            show();
        },
        nullptr);
}

void monthcardZevUIManager::OnGetBtnZevClick(const Ref<ZevWelfareItem>& row)
{
    if (!row || !monthCardResp)
        return;
    const ClaimNote note = NoteClaim();
    // The test is below 0, not below 1: an expired card with 0 days left still gets past it,
    // although the main button already asks for renewal then.
    if (monthCardResp->remainDays < 0)
    {
        kit::Toast("monthCard_needbuy");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Here the whole answer is guarded, so once the panel is gone neither the bar nor the opener
    // is told.
    ZevGetWelfareReward(*facade, row->id,
                        WhileAlive(*this,
                                   [this, note, row](const Ref<ZevRewardWelfareResp>& resp)
                                   {
                                       if (!resp || !resp->status)
                                           return;
                                       // An answer may come without a card; the old one is then
                                       // kept so the list below still has its rows.
                                       if (resp->monthCard)
                                           monthCardResp = resp->monthCard;
                                       ZevBindWelfareGift();
                                       MonthCardTopBar();
                                       // The opener's update may close the window.
                                       const auto tellOpener = [this]
                                       {
                                           if (onUpdate)
                                               onUpdate();
                                       };
                                       // The reward is read from the clicked row, which the
                                       // callback holds itself, as the response it came from may
                                       // just have been replaced.
                                       if (StillAliveAfter(*this, tellOpener))
                                           ShowReceived(gameObject(), viewObj, row->items, note.names, true);
                                   }),
                        nullptr);
}

void monthcardZevUIManager::ZevOnCheckBtnClick(const Variant& sender)
{
    // No parameters are passed, so the gift window gets no action from this tab.
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_monthcardgift"), UIManager::Pars(), true,
                               nullptr);
}

void monthcardZevUIManager::OnPayBtnZevClick(const Variant&)
{
    // The reload is weak because the payment window may stay open longer than this panel.
    AddGold(gameObject(), Weak(*this, &monthcardZevUIManager::ZevUpdateValue));
}

void monthcardZevUIManager::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    // Stored in the static Page and not in the panel, which is how ZevLoadValue finds it again
    // after the tab has been rebuilt.
    Page::pageIndex = index;
}

ZEV_REGISTER_TYPE(monthcardZevUIManager);

// The value matters less than its initialiser: running it at program start registers Page, under
// this name, to be reset with the engine, so a remembered page does not carry over.
const bool monthcardZevUIManager::Page::resetWithEngine = ResetWithEngine<Page>("monthcardPage");
} // namespace zev
