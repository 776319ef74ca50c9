/*
 * Drives two timed reward panels and a popup frame that hosts the first of them. A panel is
 * created or reused through ShowTimedPanel, looks up its children in Awake, gets its record from
 * the ZevHttpWrapper facade, binds it to the labels and starts a ShowTime routine. That routine
 * ticks through the shared CountDown and, once it stops, either switches to the ended view or asks
 * the facade again, and the new bind starts the next countdown. Both panels read the remaining
 * time from the record they hold in myResp, and in both records timesup is true while the activity
 * runs, not after it.
 */
#include "events/gifts/timed_gift_panels.h"

#include "api/events_api.h"
#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "chat/windows/chat_window.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using namespace events;

namespace timedgift
{
// Zero and negative times give 0, and a started day is dropped: 172,799,999 ms, one millisecond
// short of two days, gives 1.
int64_t Days(int64_t ms)
{
    return ms > 0 ? ms / 86'400'000 : 0;
}

// Hours wrap at 24 because Days shows the rest. For 183,845,000 ms the seconds are 183845: 51
// hours wrap to 3, 3064 minutes wrap to 4 and 5 seconds remain, so the text is "03:04:05" beside 2
// days. Negative times show as zero.
std::string Clock(int64_t ms)
{
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    return Format("{0}:{1}:{2}", {FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds / 3600 % 24)),
                                  FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds / 60 % 60)),
                                  FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds % 60))});
}
} // namespace timedgift

namespace
{
// P is a panel type with a PanelTemplate and a ZevShow that takes the refresh action. The
// callbacks are moved into the lambda because it can run after this function has returned.
// cacheObj comes last, so the caller receives the object only after the panel's own ZevShow has
// been called.
template <class P>
void ShowTimedPanel(GameObject* parent, GameObject* obj, std::function<void()> update,
                    std::function<void(GameObject*)> cacheObj, std::vector<std::string> others)
{
    P::ZevShow(
        parent, obj, Text(P::PanelTemplate),
        [update = std::move(update), cacheObj = std::move(cacheObj)](P& panel)
        {
            // The object is held by handle across ZevShow, and the pointer for cacheObj is read
            // from it only afterwards.
            const Handle<GameObject> object(panel.gameObject());
            panel.ZevShow(update);
            if (cacheObj)
                cacheObj(object.Get());
        },
        std::move(others));
}

void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}

// The countdown shared by both panels: remaining() reads the facade's record each pass; a clock that has not
// moved since the last display ends the loop, as does the end of the time or a disabled panel.
template <class P, class Remaining>
Routine CountDown(Handle<P> self, Remaining remaining, Handle<ui::Label> days, Handle<ui::Label> time)
{
    // The first pass compares the time with itself and so takes count to 1. The count is not
    // reset, so the next repeat ends the loop: a clock standing at 3500 is displayed once, and
    // after the one-second wait the second pass makes count 2 and breaks before another display.
    int32_t count = 0;
    int64_t last = remaining();
    for (;;)
    {
        P* panel = self.Get();
        const int64_t r = remaining();
        // The null test has to stand first, since the panel can go away during the wait and
        // isActiveAndEnabled would then be called on nothing.
        if (!panel || r <= 0 || !panel->isActiveAndEnabled())
            break;
        if (r == last && ++count > 1)
            break;
        last = r;
        SetText(days, std::to_string(timedgift::Days(r)));
        SetText(time, timedgift::Clock(r));
        co_await WaitSeconds(1);
    }
}
} // namespace

// Spend gold

void spendgoldZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    ShowTimedPanel<spendgoldZevUIManager>(parent, obj, std::move(update), std::move(cacheObj), {"ui_item_huodonggift"});
}

// The indexes follow the template's order of objects, labels and clicks, so a change to the
// template's lists has to be matched here. Without a list holder huoDongGiftList stays empty, and
// the later steps that use it skip the rows.
void spendgoldZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    if (GameObject* holder = services::ObjectAt(root, 0).Get())
    {
        // A list component already on the holder is kept, so the holder does not end up with two
        // of them.
        auto* existing = holder->GetComponent<ZevHuoDongGiftList>();
        huoDongGiftList = Handle<ZevHuoDongGiftList>(existing ? *existing : holder->AddComponent<ZevHuoDongGiftList>());
        huoDongGiftList->SetOnBtnZevClick(Weak(*this, &spendgoldZevUIManager::OnGetBtnZevClick));
        huoDongGiftList->ValStrFormat = jiangli::Loc("spendGoidGiftDesp");
    }
    timeObj = services::ObjectAt(root, 1);
    endObj = services::ObjectAt(root, 2);
    timeLabel = services::LabelAt(root, 0);
    leaveDayLabel = services::LabelAt(root, 1);
    leaveTimeLabel = services::LabelAt(root, 2);
    payBtn = ClickAt(root, 0);
    jiangli::OnClick(payBtn, WhileAlive(*this, [this] { OnPayBtnZevClick(Variant()); }));
}

void spendgoldZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevInitValue();
}

// Runs on each load and again when a countdown stops with time left. A null answer leaves the
// earlier record and display as they are and starts no new countdown.
void spendgoldZevUIManager::ZevInitValue()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevSpendGoldGift(*facade, WhileAlive(*this,
                                         [this](const Ref<ZevSpendGoldGiftResp>& state)
                                         {
                                             if (state)
                                             {
                                                 myResp = state;
                                                 ZevBindValue();
                                             }
                                         }));
}

// Shows the record in myResp and starts its countdown. It does nothing before the first record has
// arrived.
void spendgoldZevUIManager::ZevBindValue()
{
    if (!myResp)
        return;
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
    {
        // A record without gifts is passed on as an empty list, so UpdateList never receives a
        // null one from here.
        list->UpdateList(myResp->huoDongGifts ? myResp->huoDongGifts : List<Ref<ZevHuoDongGift>>::New(), 0, false);
        list->Reposition();
    }
    SetText(timeLabel,
            Format("{0}~{1}", {FormatArg(myResp->startTimeString.str()), FormatArg(myResp->endTimeString.str())}));
    // The events:: prefix is needed: inside this class a plain Show would find the static member
    // that opens the panel and hide the free function. The two objects are opposites, so exactly
    // one is asked to show.
    events::Show(timeObj, myResp->timesup);
    events::Show(endObj, !myResp->timesup);
    StartRoutine("ShowTime", ShowTime(Handle<spendgoldZevUIManager>(*this)));
}

// Works on a handle instead of this, because the panel can be destroyed while the routine is
// suspended. The handle is therefore read again after the countdown.
Routine spendgoldZevUIManager::ShowTime(Handle<spendgoldZevUIManager> self)
{
    spendgoldZevUIManager* panel = self.Get();
    if (!panel)
        co_return;
    // The routine keeps its own reference to the record, so the time it reads stays that of the
    // record it started with, even if myResp is replaced meanwhile.
    const Ref<ZevSpendGoldGiftResp> record = panel->myResp;
    auto remaining = [record] { return record ? record->endTime : 0; };
    co_await CountDown(self, remaining, panel->leaveDayLabel, panel->leaveTimeLabel);
    if (!(panel = self.Get()))
        co_return;
    // CountDown does not say why it stopped, so the time is read once more. Zero or less is the
    // real end and swaps the views; anything above it means the loop stopped early, and the record
    // is fetched and bound again.
    if (remaining() <= 0)
    {
        events::Show(panel->timeObj, false);
        events::Show(panel->endObj, true);
    }
    else
        panel->ZevInitValue();
}

// Sends the claim for one gift and finishes in the reply. A missing gift, facade or record ends
// the call silently, while a claim outside the running time gets a toast.
void spendgoldZevUIManager::OnGetBtnZevClick(const Ref<ZevHuoDongGift>& gift)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!gift || !facade || !myResp)
        return;
    // Both times count down towards zero, so running means the start has been reached and the end
    // has not. A startTime of 5000 with endTime 90000 is refused as not begun, 0 with 0 as over,
    // and 0 with 90000 goes through.
    if (!(myResp->startTime <= 0 && myResp->endTime > 0))
    {
        jiangli::Toast("huodongjieshu");
        return;
    }
    // The note has to be taken before the request goes out; the reply uses it for the gain report
    // and for the names shown with the rewards.
    const jiangli::ClaimNote note = jiangli::NoteClaim();
    // Copied now because a countdown restart can replace myResp before the reply comes. Activity
    // 31 and gift 1 are reported as "SpendGoldGift_31_1".
    const int32_t activityId = myResp->activityID;
    const Handle<spendgoldZevUIManager> self(*this);
    ZevGetSpendGoldGift(
        *facade, gift->id,
        [self, gift, note, activityId](bool success)
        {
            spendgoldZevUIManager* panel = self.Get();
            if (!success || !panel)
                return;
            jiangli::ReportGain(note, Format("SpendGoldGift_{0}_{1}", {FormatArg(std::to_string(activityId)),
                                                                       FormatArg(std::to_string(gift->id))}));
            // Rows are matched by id and not by pointer, since the list may have been rebound to
            // other gift objects while the request was under way.
            if (ZevHuoDongGiftList* list = panel->huoDongGiftList.Get())
                for (const Ref<ZevHuoDongGift>& row : list->ZevData())
                    if (row && row->id == gift->id)
                        list->ZevUpdateValue(row);
            TopBarFigures();
            if (panel->onUpdate)
                panel->onUpdate();
            // onUpdate is the opener's code and may close the panel, so the handle is read again
            // before the rewards are shown on it.
            if ((panel = self.Get()))
                jiangli::ShowReceived(panel->gameObject(), panel->viewObj, gift->rewarItemList, note.names, false);
        },
        nullptr);
}

void spendgoldZevUIManager::OnPayBtnZevClick(const Variant&)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(gameObject()));
}

// Call-out

void CallOutGiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                   std::function<void(GameObject*)> cacheObj)
{
    ShowTimedPanel<CallOutGiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj), {});
}

// Indexes follow the template. The reward cells start at object 0, which is why the running and
// ended objects come at 4 and 5.
void CallOutGiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    rewards = jiangli::CellsAt(root, 0);
    btnLingqu = ButtonAt(root, 0);
    lbBtn = services::LabelAt(root, 0);
    leaveDayLabel = services::LabelAt(root, 1);
    leaveTimeLabel = services::LabelAt(root, 2);
    ruleLabel = services::LabelAt(root, 3);
    contentLabel = services::LabelAt(root, 4);
    timeObj = services::ObjectAt(root, 4);
    endObj = services::ObjectAt(root, 5);
    lingquBtn = ClickAt(root, 0);
    jiangli::OnClick(lingquBtn, WhileAlive(*this, [this] { OnGoBtnZevClick(Variant()); }));
}

// A reused panel still has its record and only binds it again, without asking the facade. The
// first load has none and fetches it.
void CallOutGiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    if (myResp)
        ZevBindPayGift();
    else
        ZevInitPayGift();
}

void CallOutGiftZevUIManager::ZevInitPayGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevInitCallOutGift(*facade, Weak(*this, &CallOutGiftZevUIManager::OnCallOutGiftReply), nullptr);
}

// Answers the first load only. The record is shown at once, and a running gift is then refreshed
// in a second step whose merged result is bound over it. A gift that is not running ends here
// without that second request.
void CallOutGiftZevUIManager::OnCallOutGiftReply(const Ref<ZevCallOutGiftResp>& state)
{
    if (!state)
        return;
    myResp = state;
    ZevBindPayGift();
    ZevHttpWrapper* f = ZevHttpWrapper::instance();
    if (!state->timesup || !f)
        return;
    ZevRefreshCallOutGift(*f,
                          WhileAlive(*this,
                                     [this](const Ref<ZevCallOutGiftResp>& merged)
                                     {
                                         if (merged)
                                         {
                                             myResp = merged;
                                             ZevBindPayGift();
                                         }
                                     }),
                          nullptr);
}

// Also restarts the countdown, so each new record bound here gets a routine reading its own
// reminTime.
void CallOutGiftZevUIManager::ZevBindPayGift()
{
    if (!myResp)
        return;
    jiangli::BindCells(rewards, myResp->rewardItemList);
    SetText(ruleLabel, myResp->ruleContent);
    SetText(contentLabel, myResp->content);
    ZevLoadCallOutGift();
    events::Show(timeObj, myResp->timesup);
    events::Show(endObj, !myResp->timesup);
    StartRoutine("ShowTime", ShowTime(Handle<CallOutGiftZevUIManager>(*this)));
}

// Called on every bind, at the countdown's end and after the text went to chat. Running with
// status 0 turns the button on; status 2, a gift that is not running or a missing record turns it
// off.
void CallOutGiftZevUIManager::ZevLoadCallOutGift()
{
    // Enabled both ways, so a reused panel turns its button on once the gift runs.
    const bool open = myResp && myResp->timesup && myResp->status != 2;
    ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), open, false);
}

Routine CallOutGiftZevUIManager::ShowTime(Handle<CallOutGiftZevUIManager> self)
{
    CallOutGiftZevUIManager* panel = self.Get();
    if (!panel)
        co_return;
    const Ref<ZevCallOutGiftResp> record = panel->myResp;
    auto remaining = [record] { return record ? record->reminTime : 0; };
    co_await CountDown(self, remaining, panel->leaveDayLabel, panel->leaveTimeLabel);
    if (!(panel = self.Get()))
        co_return;
    if (remaining() <= 0)
    {
        events::Show(panel->timeObj, false);
        events::Show(panel->endObj, true);
        panel->ZevLoadCallOutGift();
        co_return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        co_return;
    // The restart binds through its own callback and not through OnCallOutGiftReply, so a standing
    // clock does not send the refresh request again on every round. The handle covers a panel that
    // is gone by the time of the reply.
    ZevInitCallOutGift(
        *facade,
        [self](const Ref<ZevCallOutGiftResp>& state)
        {
            if (CallOutGiftZevUIManager* p = self.Get(); p && state)
            {
                p->myResp = state;
                p->ZevBindPayGift();
            }
        },
        nullptr);
}

// Leaves the current window and hands the text to the chat. If the gift is not running, only a
// toast appears and the window stays.
void CallOutGiftZevUIManager::OnGoBtnZevClick(const Variant&)
{
    if (!myResp || !myResp->timesup)
    {
        jiangli::Toast("huodongjieshu");
        return;
    }
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // Text and handle are copied because stepping back may close the window this panel sits in
    // before toChat runs. The text still reaches the chat then, and only the button update is
    // skipped.
    const Text content = myResp->content;
    const Handle<CallOutGiftZevUIManager> self(*this);
    auto toChat = [self, content]
    {
        if (ZevChatWindow* chat = ZevChatWindow::instance())
            chat->ZevCall(1, content);
        if (CallOutGiftZevUIManager* panel = self.Get())
            panel->ZevLoadCallOutGift();
    };
    // With no current window there is nothing to step back from, so the chat step runs directly.
    if (current)
        current->ZevReturnBack(Handle<GameObject>(current->gameObject()), std::move(toChat));
    else
        toChat();
}

// Daily-spend frame

void dailyconsumejlZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    window = services::ObjectAt(gameObject(), 0);
}

// Opens the spend-gold panel inside this frame. Passing the kept panelObj lets a second opening
// reuse the panel instead of making another.
void dailyconsumejlZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Only a usable action replaces onUpdate; without one the action from an earlier opening
    // stays.
    if (pars && pars.Count() > 0)
        if (std::function<void()> action = ParAction(pars[0]))
            onUpdate = std::move(action);
    const UIController* controller = UIController::instance();
    // Taken now and not in the callback, because the panel can arrive later and its depth should
    // follow from the moment the frame opened.
    const int32_t base = controller ? controller->CalcDepthOffset() : 0;
    const Handle<dailyconsumejlZevUIManager> self(*this);
    spendgoldZevUIManager::Show(window.Get(), panelObj.Get(), onUpdate,
                                [self, base, onFinished = std::move(onFinished)](GameObject* object)
                                {
                                    if (dailyconsumejlZevUIManager* frame = self.Get(); frame && object)
                                    {
                                        frame->panelObj = Handle<GameObject>(*object);
                                        // The panel's own panels are stacked from base in list
                                        // order: with base 40 and three panels the depths are 40,
                                        // 41 and 42. An empty slot is skipped but still uses up
                                        // its number.
                                        if (const auto* panel = object->GetComponent<spendgoldZevUIManager>())
                                            for (std::size_t i = 0; i < panel->panels.size(); ++i)
                                                if (ui::Panel* p = panel->panels[i].Get())
                                                    p->depth = base + static_cast<int32_t>(i);
                                    }
                                    // Outside the check above, so the opener is told even if the
                                    // frame is gone or no object came.
                                    if (onFinished)
                                        onFinished();
                                });
}

void dailyconsumejlZevUIManager::ZevDoAfterEnable()
{
    // The shadow is a shared instance, so the frame binds its own close action each time it is
    // enabled.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void dailyconsumejlZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(spendgoldZevUIManager);
ZEV_REGISTER_TYPE(CallOutGiftZevUIManager);
// The close handler is registered under a string, which does not follow along if the method is
// renamed.
ZEV_REGISTER_TYPE(dailyconsumejlZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &dailyconsumejlZevUIManager::OnCloseBtnZevClick);
} // namespace zev
