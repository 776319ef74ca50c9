/*
 * Runs a window for a timed gold draw. It binds the cached record first, then refreshes from the
 * server on loading, at intervals while active, and when a countdown finishes before the period is
 * over; replies land in myResp, from which ZevBindValue redraws. A draw blocks input, plays the
 * tree and finishes in AfterDraw. The drawing flag remembers that block, so LowerBlocker releases
 * it once, whether the tree ends or the window is hidden or destroyed first. Callbacks are wrapped
 * to run only while the window lives.
 */
#include "events/gifts/jubaopen_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "events/facade_reads.h"
#include "events/gifts/leiji_login_gift_steps.h"
#include "events/jiangli/draw_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_reward_label_list.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
constexpr float SyncSeconds = 30.0f;
constexpr const char* RowTemplate = "ui_item_juBaoPenReward";
} // namespace

std::string jubaopenZevUIManager::ZevCompleteZero(int64_t num)
{
    return ZevJiangLiUIBaseCore::ZevCompleteZero(num);
}

void jubaopenZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    timeObj = services::ObjectAt(root, 0);
    endObj = services::ObjectAt(root, 1);
    lingquBtn = services::ObjectAt(root, 2);
    if (GameObject* object = services::ObjectAt(root, 3).Get())
    {
        // An existing list component is reused, so running this again does not put a second one on
        // the object.
        auto* list = object->GetComponent<ZevRewardLabelList>();
        rewardList = Handle<ZevRewardLabelList>(list ? *list : object->AddComponent<ZevRewardLabelList>());
    }
    timeLabel = services::LabelAt(root, 0);
    leaveDayLabel = services::LabelAt(root, 1);
    leaveTimeLabel = services::LabelAt(root, 2);
    needGold = services::LabelAt(root, 3);
    treeSkeleton = TreeAt(root);
    denglong = FxAt(root, 0);
    if (GameObject* button = lingquBtn.Get())
        if (auto* click = button->GetComponent<OnClickWrapper>())
            jiangli::OnClick(Handle<OnClickWrapper>(*click),
                             WhileAlive(*this, [this] { OnGetBtnZevClick(Variant()); }));
}

void jubaopenZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The first parameter is the opener's refresh. It runs after a draw and is passed on to the
    // pay window; without parameters onUpdate stays as it was.
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    // The row template is cached first, because ZevLoadValue may bind a cached record at once and
    // fill rows from it.
    kit::CacheThenBind(*this, {RowTemplate}, &jubaopenZevUIManager::ZevLoadValue, std::move(onFinished));
}

void jubaopenZevUIManager::ZevDoEnable()
{
    if (UI3DFX* fx = denglong.Get())
        fx->Play();
}

void jubaopenZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void jubaopenZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // The player's VIP level may have changed while another window was in front, so the button is
    // judged again from the record already held.
    SetButtonLook();
}

void jubaopenZevUIManager::OnDisable()
{
    // A tree hidden mid-draw never reports its end: input is given back now.
    LowerBlocker();
    UIManager::OnDisable();
}

void jubaopenZevUIManager::OnDestroy()
{
    // Does nothing if OnDisable has already lowered the blocker, since drawing is false by then.
    LowerBlocker();
    UIManager::OnDestroy();
}

void jubaopenZevUIManager::LowerBlocker()
{
    // Pairs one HideCollider with one ShowCollider. ZevLoading is shared, so without the flag a
    // second call could lift a block that this window did not raise.
    if (!drawing)
        return;
    drawing = false;
    if (ZevLoading* loading = ZevLoading::instance())
        loading->HideCollider();
}

void jubaopenZevUIManager::ZevLoadValue()
{
    ZevInitValue();
    // The routine ends as soon as it finds the window inactive, so it is started only when the
    // window is active.
    if (gameObject().activeInHierarchy())
        StartRoutine("syncRewardItems", syncRewardItems(Handle<jubaopenZevUIManager>(*this)));
}

void jubaopenZevUIManager::ZevInitValue()
{
    if (const ZevHttpWrapper* facade = kit::Facade())
        if (Ref<ZevJuBaoPenResp> cached = ZevGetJuBaoPenResp(*facade))
        {
            // The cached record fills the window until the refresh below is answered; without one
            // the window waits for that answer.
            myResp = cached;
            ZevBindValue();
        }
    ZevRefreshJuBaoPen();
}

void jubaopenZevUIManager::ZevRefreshJuBaoPen()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ::zev::ZevRefreshJuBaoPen(*facade,
                              WhileAlive(*this,
                                         [this](const Ref<ZevJuBaoPenResp>& resp)
                                         {
                                             // A null reply is stored too. ZevBindValue and the
                                             // draw button then return early, and the labels keep
                                             // their last values.
                                             myResp = resp;
                                             ZevBindValue();
                                         }),
                              nullptr);
}

// Static and given a handle instead of this: the handle is resolved again after each wait, so a
// window destroyed meanwhile ends the loop instead of being accessed.
Routine jubaopenZevUIManager::syncRewardItems(Handle<jubaopenZevUIManager> self)
{
    for (;;)
    {
        jubaopenZevUIManager* window = self.Get();
        if (!window || !window->gameObject().activeInHierarchy())
            co_return;
        window->ZevRefreshJuBaoPen();
        // The wait starts when the request is sent, not when it is answered, so a slow reply does
        // not stretch the interval.
        co_await WaitSeconds(SyncSeconds);
    }
}

void jubaopenZevUIManager::ZevBindValue()
{
    // A reply that arrives while the window is hidden stays in myResp but is not drawn.
    if (!myResp || !gameObject().activeInHierarchy())
        return;
    ShowTime();
    SetText(timeLabel, myResp->startTimeString.str() + "--" + myResp->endTimeString.str());
    // Despite its name, a true timesup shows the running area and a false one the ended area.
    SetActive(timeObj, myResp->timesup);
    SetActive(endObj, !myResp->timesup);
    SetText(needGold, std::to_string(myResp->needGold));
    if (ZevRewardLabelList* list = rewardList.Get())
    {
        // A record without a list is passed on as an empty list, so the update still runs.
        list->UpdateList(myResp->rewardItemList ? myResp->rewardItemList->items : List<Ref<ZevJuBaoPenRewardItem>>(), 0,
                         false);
        list->Reposition();
    }
    SetButtonLook();
}

void jubaopenZevUIManager::SetButtonLook()
{
    if (!myResp)
        return;
    // Lit while the record is not fully drawn and the player's VIP level reaches its level: for
    // level 3, VIP 2 is grey and VIP 3 is lit.
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(
        lingquBtn.Get(), !myResp->allRecieved && events::PlayerVip() >= myResp->vipLevel, true);
}

void jubaopenZevUIManager::ShowTime()
{
    // The end time is read through a function, so a refresh that replaces myResp also moves the
    // countdown's end; with no record it is 0.
    RunDrawCountdown(*this, WhileAlive(*this, [this] { return myResp ? myResp->endTime : 0; }), leaveDayLabel,
                     leaveTimeLabel, Weak(*this, &jubaopenZevUIManager::OnCountdownFinished));
}

void jubaopenZevUIManager::OnCountdownFinished(bool ended)
{
    // At the real end the areas are swapped locally without asking the server. Otherwise the
    // record is fetched again, provided the window is still enabled.
    if (ended)
    {
        SetActive(timeObj, false);
        SetActive(endObj, true);
    }
    else if (enabled())
        ZevRefreshJuBaoPen();
}

void jubaopenZevUIManager::OnGetBtnZevClick(const Variant&)
{
    // CheckDraw judges the period, the draws left and the VIP level before gold is looked at, so a
    // refused player is not asked to buy gold.
    if (!myResp || !CheckDraw(DrawState{myResp->startTime, myResp->endTime, myResp->allRecieved, myResp->vipLevel}))
        return;
    // Having exactly the needed amount is enough: at a price of 100, 99 gold brings the alert and
    // 100 goes on to draw.
    if (events::PlayerGold() < myResp->needGold)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         WhileAlive(*this,
                                    [this]
                                    {
                                        // When the SDK helper hides submitting, the confirm button
                                        // leaves the player here instead of opening the pay
                                        // window.
                                        const GenSDKHelper* sdk = GenSDKHelper::instance();
                                        if (sdk && sdk->HideSubmit())
                                            return;
                                        auto pars = Pars::New();
                                        pars.Add(ActionPar(onUpdate));
                                        ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_pay"), pars, true,
                                                   nullptr);
                                    }),
                         false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Read before the request goes out, so the popup gets the generals owned before the draw.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevRewardJuBaoPen(*facade,
                      WhileAlive(*this,
                                 [this, names](const Ref<ZevRewardJuBaoPenResp>& reply)
                                 {
                                     // A failed draw ends before input is blocked, so there is
                                     // nothing to undo.
                                     if (!reply || !reply->success)
                                         return;
                                     const int32_t won = reply->rewardGold;
                                     // Set before the tree starts, so that hiding the window in
                                     // mid-play finds the flag and gives input back.
                                     drawing = true;
                                     if (ZevLoading* loading = ZevLoading::instance())
                                         loading->ShowCollider();
                                     auto after = WhileAlive(*this, [this, won, names] { AfterDraw(won, names); });
                                     // If the tree cannot play, its end callback will not come.
                                     // AfterDraw is then called directly, or the input block would
                                     // stay up.
                                     if (!PlayTree(treeSkeleton, after))
                                         AfterDraw(won, names);
                                 }),
                      nullptr);
}

void jubaopenZevUIManager::AfterDraw(int32_t won, const List<Text>& names)
{
    ZevBindValue();
    // The bar's update and the opener's may each close the window.
    if (!StillAliveAfter(*this,
                         []
                         {
                             if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                 bar->UpdateValue();
                         }))
        return;
    if (!StillAliveAfter(*this,
                         [this]
                         {
                             if (onUpdate)
                                 onUpdate();
                         }))
        return;
    // Lowered before the popup opens, so that the popup can take input. On the early returns
    // above, the closing window has lowered it already.
    LowerBlocker();
    ShowReceived(gameObject(), viewObj, GoldWon(won), names, false);
}

void jubaopenZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    // A call without a sender object, such as one with an empty variant, returns from the window
    // itself.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevReturnBack(from, nullptr);
}

ZEV_REGISTER_TYPE(jubaopenZevUIManager)
    .Base<UIManager>()
    .Handler("OnGetBtnZevClick", &jubaopenZevUIManager::OnGetBtnZevClick)
    .Handler("OnCloseBtnZevClick", &jubaopenZevUIManager::OnCloseBtnZevClick);
} // namespace zev
