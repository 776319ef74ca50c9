/*
 * Runs the call-out gift panel from request to chat. ZevLoadValue binds the state already held or
 * asks for it; a reply is stored in myResp, bound to the widgets and, while the gift runs,
 * followed by a refresh whose merged state is bound again. Each bind starts the ShowTime
 * countdown, which ends in the closed look or in a new request. The go button leaves the current
 * window and passes the gift's text to the chat.
 */
#include "events/gifts/call_out_gift_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "chat/windows/zev_chat_window.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using namespace events;

void CallOutGiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                   std::function<void(GameObject*)> cacheObj)
{
    ShowTimedPanel<CallOutGiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj), {});
}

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
    // The click is bound in code and wrapped in WhileAlive, because the lambda captures this and
    // must not run once the panel is gone.
    jiangli::OnClick(lingquBtn, WhileAlive(*this, [this] { OnGoBtnZevClick(Variant()); }));
}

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
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The weak callback drops a reply that arrives after the panel has been destroyed.
    ZevInitCallOutGift(*facade, Weak(*this, &CallOutGiftZevUIManager::OnCallOutGiftReply), nullptr);
}

void CallOutGiftZevUIManager::OnCallOutGiftReply(const Ref<ZevCallOutGiftResp>& state)
{
    // An empty reply keeps the state and widgets already shown.
    if (!state)
        return;
    myResp = state;
    ZevBindPayGift();
    ZevHttpWrapper* f = kit::Facade();
    // The first reply is bound before this check, so the panel is filled even when no refresh
    // follows.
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

void CallOutGiftZevUIManager::ZevBindPayGift()
{
    if (!myResp)
        return;
    jiangli::BindCells(rewards, myResp->rewardItemList);
    SetText(ruleLabel, myResp->ruleContent);
    SetText(contentLabel, myResp->content);
    ZevLoadCallOutGift();
    // A true timesup means the gift is running: it shows the running part and hides the ended one.
    SetActive(timeObj, myResp->timesup);
    SetActive(endObj, !myResp->timesup);
    // The routine gets a handle instead of this, since the panel can be destroyed while the
    // countdown waits.
    StartRoutine("ShowTime", ShowTime(Handle<CallOutGiftZevUIManager>(*this)));
}

void CallOutGiftZevUIManager::ZevLoadCallOutGift()
{
    // Enabled both ways, so a reused panel turns its button on once the gift runs.
    const bool open = myResp && myResp->timesup && myResp->status != 2;
    // Status 2 is the received state: a running gift with status 0 turns the button on, while
    // status 2 or a missing record turns it off.
    ZevButtonHelper::ZevSetButtonEnabledYellow(btnLingqu.Get(), open, false);
}

Routine CallOutGiftZevUIManager::ShowTime(Handle<CallOutGiftZevUIManager> self)
{
    CallOutGiftZevUIManager* panel = self.Get();
    if (!panel)
        co_return;
    // Holding its own reference keeps the countdown on the record it began with, even if a reply
    // replaces myResp meanwhile.
    const Ref<ZevCallOutGiftResp> record = panel->myResp;
    auto remaining = [record] { return record ? record->reminTime : 0; };
    co_await CountDown(self, remaining, panel->leaveDayLabel, panel->leaveTimeLabel);
    // The pointer taken before the wait may be stale, so it is fetched again from the handle.
    if (!(panel = self.Get()))
        co_return;
    if (remaining() <= 0)
    {
        events::ShowEnded(panel->timeObj, panel->endObj);
        panel->ZevLoadCallOutGift();
        co_return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        co_return;
    // The countdown returned with time still left, so the state is requested again; binding the
    // reply starts a new countdown.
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

void CallOutGiftZevUIManager::OnGoBtnZevClick(const Variant&)
{
    if (!myResp || !myResp->timesup)
    {
        kit::Toast("huodongjieshu");
        return;
    }
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // Copied now, because the panel and its record may be gone by the time the chat opens.
    const Text content = myResp->content;
    // Both branches post the text; only the first touches the panel, to set its button again, so
    // the second can run after the panel's destruction.
    auto toChat = WhileAliveOr(
        *this,
        [this, content]
        {
            if (ZevChatWindow* chat = ZevChatWindow::instance())
                chat->ZevCall(1, content);
            ZevLoadCallOutGift();
        },
        [content]
        {
            if (ZevChatWindow* chat = ZevChatWindow::instance())
                chat->ZevCall(1, content);
        });
    // With a window open the chat step is handed to its return, otherwise it runs at once.
    if (current)
        current->ZevReturnBack(Handle<GameObject>(current->gameObject()), std::move(toChat));
    else
        toChat();
}

ZEV_REGISTER_TYPE(CallOutGiftZevUIManager);
} // namespace zev
