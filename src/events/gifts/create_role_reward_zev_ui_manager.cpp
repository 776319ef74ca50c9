/*
 * Shows a reward that becomes claimable after a waiting time and lets the player claim it. The
 * reward's state lives in myResp, and BindCreateRoleGift turns it into button, item list and
 * countdown; it runs after loading, when the countdown ends and after each claim reply. A claim
 * copies the reply's state into myResp, tells the opener through onUpdate and shows the items as
 * they were before the request. A second button asks for a rank reward and opens its window with
 * the reply.
 */
#include "events/gifts/create_role_reward_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using CreateRoleRewardWindow = CreateRoleRewardZevUIManager;
using namespace events;

// Pads to two digits and never shortens: 7 gives "07", 100 gives "100". The number must not be
// negative, which WaitText ensures.
Text CreateRoleRewardWindow::ZevCompleteZero(int64_t num)
{
    return Text(num < 10 ? "0" + std::to_string(num) : std::to_string(num));
}

// Negative times count as zero, and hours run on past a day: 90061000 ms is 90061 s and gives
// "25:01:01".
Text CreateRoleRewardWindow::WaitText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    return Text(Format("{0}:{1}:{2}", {FormatArg(ZevCompleteZero(seconds / 3600).str()),
                                       FormatArg(ZevCompleteZero(seconds / 60 % 60).str()),
                                       FormatArg(ZevCompleteZero(seconds % 60).str())}));
}

void CreateRoleRewardWindow::ZevInitOther()
{
    ShowShadow = true;
    GameObject& root = gameObject();
    time = services::LabelAt(root, 0);
    if (GameObject* listObject = services::ObjectAt(root, 0).Get())
    {
        // An existing list component is reused; one is added only where the object has none.
        auto* list = listObject->GetComponent<ZevReceivedItemScrollList>();
        itemList =
            Handle<ZevReceivedItemScrollList>(list ? *list : listObject->AddComponent<ZevReceivedItemScrollList>());
    }
    lingquBtn = services::ObjectAt(root, 1);
}

// Waits for the item asset before binding, since the list is filled as soon as the state is there.
// Without a cache the callback runs directly.
void CreateRoleRewardWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The optional first parameter is the opener's callback; without it onUpdate is empty, which
    // the claim reply tests for.
    onUpdate = pars && pars.Count() > 0 ? ParAction(pars[0]) : std::function<void()>();
    auto loaded = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            // Called before the facade is required, so opening the window completes even if there
            // is no facade to ask.
            if (onFinished)
                onFinished();
            ZevHttpWrapper* facade = kit::Facade();
            ZEV_FAIL_NULL(facade);
            myResp = GetCreateRoleGift(*facade);
            ZevLoadValue();
        },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

// A click on the shadow behind the window closes it by the same handler as the close button.
void CreateRoleRewardWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void CreateRoleRewardWindow::ZevLoadValue()
{
    if (gameObject().activeInHierarchy() && myResp)
        BindCreateRoleGift();
}

// Safe to repeat for each new state: the old countdown is stopped first, so two never write the
// label together.
void CreateRoleRewardWindow::BindCreateRoleGift()
{
    StopRoutine("CreateRoleGiftTime");
    if (!myResp)
        return;
    // Both conditions are needed: with nextTime at 5000 the button is off and the countdown runs,
    // at 0 it is on and the time is hidden.
    const bool claimable = !myResp->allRecieved && myResp->nextTime <= 0;
    ZevButtonHelper::ZevSetButtonEnabled(lingquBtn.Get(), claimable, Text("ui_com_anniu1"), Text("ui_com_anniu2"),
                                         false);
    // The button has been set by now, so it is switched off even when everything is received and
    // the rest is skipped.
    if (!gameObject().activeInHierarchy() || myResp->allRecieved)
        return;
    if (ZevReceivedItemScrollList* list = itemList.Get())
    {
        // A null reward list is replaced by an empty one, so the list is always given an object.
        list->UpdateList(myResp->rewarItemList ? myResp->rewarItemList : List<Ref<ZevRewardItem>>::New(), 0, false);
        list->Reposition();
    }
    const bool waiting = myResp->nextTime > 0;
    SetActive(time, waiting);
    if (waiting)
        StartRoutine("CreateRoleGiftTime", CreateRoleGiftTime());
}

// Reads nextTime from myResp in every pass instead of keeping its own count. If the window turns
// inactive first, the loop just ends; once the time is up, binding again enables the button and
// hides the label.
Routine CreateRoleRewardWindow::CreateRoleGiftTime()
{
    while (myResp && myResp->nextTime > 0 && gameObject().activeInHierarchy())
    {
        SetText(time, WaitText(myResp->nextTime));
        co_await WaitSeconds(1);
    }
    if (myResp && myResp->nextTime <= 0)
        BindCreateRoleGift();
}

// Claims the reward. When everything has been received, a notice is shown and no request is sent.
void CreateRoleRewardWindow::OnLingquBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!myResp || !facade)
        return;
    if (myResp->allRecieved)
    {
        kit::ToastText(Localized("createRoleRewardreceived"));
        return;
    }
    // Deep copies, because the reply overwrites myResp before the items are shown; the view must
    // list what was claimed and not the state that follows.
    auto snapshot = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevRewardItem>& item : myResp->rewarItemList)
        if (item)
        {
            auto copy = MakeRef<ZevRewardItem>();
            copy->CopyFrom(item);
            snapshot.Add(copy);
        }
    // Read before the request, so the names passed to the view do not come from a lookup made
    // after the claim.
    const List<Text> names = GetAllWuJiangNames(*facade);
    GetCreateRoleGift(*facade,
                      WhileAlive(*this,
                                 [this, snapshot, names](const Ref<GetCreateRoleRewardResp>& reply)
                                 {
                                     if (!reply)
                                         return;
                                     // The state is taken whatever the answer; only a granted claim shows the items.
                                     if (myResp && reply->resp)
                                         myResp->CopyFrom(reply->resp);
                                     // The opener is told after myResp is updated, and also when
                                     // the claim was refused, because the state may have changed
                                     // either way.
                                     if (onUpdate)
                                         onUpdate();
                                     BindCreateRoleGift();
                                     if (!reply->success)
                                         return;
                                     auto keep = WhileAlive(*this,
                                                            [this](GameObject* view)
                                                            {
                                                                if (view)
                                                                    viewObj = Handle<GameObject>(*view);
                                                            });
                                     // Handed to the item view as its final callback; when it
                                     // runs, this window goes back too, unless it is already gone.
                                     auto close = WhileAlive(
                                         *this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); });
                                     ShowReceivedItems(
                                         Handle<GameObject>(gameObject()), viewObj, snapshot, names,
                                         [keep](Handle<GameObject> view) { keep(view.Get()); }, true, close);
                                 }),
                      nullptr);
}

void CreateRoleRewardWindow::OnRewardBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckRankReward(*facade, RankRewardType, Weak(*this, &CreateRoleRewardWindow::OnCheckRewardReply));
}

// Without a reply no window opens. The parameters go by position: the reply first, then the text
// key.
void CreateRoleRewardWindow::OnCheckRewardReply(const Ref<ZevCheckRewardResp>& reply)
{
    if (!reply)
        return;
    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(reply));
    pars.Add(Variant("createRoleRewardRank"));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), pars, true, nullptr);
}

void CreateRoleRewardWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are looked up by these strings, so a renamed method needs its entry checked as well.
ZEV_REGISTER_TYPE(CreateRoleRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnLingquBtnZevClick", &CreateRoleRewardZevUIManager::OnLingquBtnZevClick)
    .Handler("OnRewardBtnZevClick", &CreateRoleRewardZevUIManager::OnRewardBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CreateRoleRewardZevUIManager::OnCloseBtnZevClick);
} // namespace zev
