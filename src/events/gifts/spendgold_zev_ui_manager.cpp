/*
 * Shows the spend-gold activity: its gift rows, its period and a countdown, plus the claim of each
 * gift. Loading requests the state, binding draws it and starts the countdown, and a countdown
 * that stops with time left loads again. A claim is checked against the times in myResp before it
 * is sent; its answer refreshes the row, the top bar and the opener before the rewards are shown.
 * Answers from the server are bound to the panel's lifetime.
 */
#include "events/gifts/spendgold_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "protocol/messages/recharge.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zev
{
using namespace events;

namespace
{
void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}
} // namespace

void spendgoldZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    ShowTimedPanel<spendgoldZevUIManager>(parent, obj, std::move(update), std::move(cacheObj), {"ui_item_huodonggift"});
}

void spendgoldZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    if (GameObject* holder = services::ObjectAt(root, 0).Get())
    {
        auto* existing = holder->GetComponent<ZevHuoDongGiftList>();
        // An existing list component is reused, so the holder does not end up with two.
        huoDongGiftList = Handle<ZevHuoDongGiftList>(existing ? *existing : holder->AddComponent<ZevHuoDongGiftList>());
        // Bound weakly, since the list may still report a click once this panel is gone.
        huoDongGiftList->SetOnBtnZevClick(Weak(*this, &spendgoldZevUIManager::OnGetBtnZevClick));
        huoDongGiftList->ValStrFormat = kit::Loc("spendGoidGiftDesp");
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

void spendgoldZevUIManager::ZevInitValue()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevSpendGoldGift(*facade, WhileAlive(*this,
                                         [this](const Ref<ZevSpendGoldGiftResp>& state)
                                         {
                                             // A null state is ignored, so the last good one stays
                                             // on screen and its countdown is not restarted.
                                             if (state)
                                             {
                                                 myResp = state;
                                                 ZevBindValue();
                                             }
                                         }));
}

void spendgoldZevUIManager::ZevBindValue()
{
    if (!myResp)
        return;
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
    {
        // A missing gift list is replaced by an empty one, which clears old rows instead of
        // leaving them in place.
        list->UpdateList(myResp->huoDongGifts ? myResp->huoDongGifts : List<Ref<ZevHuoDongGift>>::New(), 0, false);
        list->Reposition();
    }
    SetText(timeLabel,
            Format("{0}~{1}", {FormatArg(myResp->startTimeString.str()), FormatArg(myResp->endTimeString.str())}));
    // A true timesup shows timeObj and hides endObj, and false does the reverse, so just one of
    // the two is on after a bind.
    SetActive(timeObj, myResp->timesup);
    SetActive(endObj, !myResp->timesup);
    StartRoutine("ShowTime", ShowTime(Handle<spendgoldZevUIManager>(*this)));
}

// Takes a handle because the panel can be destroyed while the countdown is suspended. The raw
// pointer is valid only up to the next co_await.
Routine spendgoldZevUIManager::ShowTime(Handle<spendgoldZevUIManager> self)
{
    spendgoldZevUIManager* panel = self.Get();
    if (!panel)
        co_return;
    // Holds the record this countdown began with. A reload that replaces myResp does not change
    // what is being counted.
    const Ref<ZevSpendGoldGiftResp> record = panel->myResp;
    auto remaining = [record] { return record ? record->endTime : 0; };
    co_await CountDown(self, remaining, panel->leaveDayLabel, panel->leaveTimeLabel);
    // The pointer from before the wait may be stale, so it is fetched again from the handle.
    if (!(panel = self.Get()))
        co_return;
    // At zero or below the activity is over and the ended view appears. Otherwise the countdown
    // stopped early, and a fresh state is requested, which binds and counts again.
    if (remaining() <= 0)
    {
        events::ShowEnded(panel->timeObj, panel->endObj);
    }
    else
        panel->ZevInitValue();
}

void spendgoldZevUIManager::OnGetBtnZevClick(const Ref<ZevHuoDongGift>& gift)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!gift || !myResp)
        return;
    // Both times are compared with zero as time still to go. A start of 5000 means not begun and
    // an end of 0 means over; both give the toast and send nothing.
    if (!(myResp->startTime <= 0 && myResp->endTime > 0))
    {
        kit::Toast("huodongjieshu");
        return;
    }
    // Taken before the request so that the report and the popup can compare with the state before
    // the claim.
    const jiangli::ClaimNote note = jiangli::NoteClaim();
    // Copied now because a reload may replace myResp before the answer arrives.
    const int32_t activityId = myResp->activityID;
    ZevGetSpendGoldGift(
        *facade, gift->id,
        WhileAlive(*this,
                   [this, gift, note, activityId](bool success)
                   {
                       if (!success)
                           return;
                       // Activity 7 and gift 3 are reported as "SpendGoldGift_7_3".
                       jiangli::ReportGain(
                           note, Format("SpendGoldGift_{0}_{1}",
                                        {FormatArg(std::to_string(activityId)), FormatArg(std::to_string(gift->id))}));
                       // Matches by id, not by pointer, because a reload may have filled the list
                       // with new records since the tap.
                       if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
                           for (const Ref<ZevHuoDongGift>& row : list->ZevData())
                               if (row && row->id == gift->id)
                                   list->ZevUpdateValue(row);
                       TopBarFigures();
                       // The opener's update may close the window.
                       if (StillAliveAfter(*this,
                                           [this]
                                           {
                                               if (onUpdate)
                                                   onUpdate();
                                           }))
                           jiangli::ShowReceived(gameObject(), viewObj, gift->rewarItemList, note.names, false);
                   }),
        nullptr);
}

void spendgoldZevUIManager::OnPayBtnZevClick(const Variant&)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(gameObject()));
}

ZEV_REGISTER_TYPE(spendgoldZevUIManager);
} // namespace zev
