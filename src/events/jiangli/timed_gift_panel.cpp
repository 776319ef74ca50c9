/*
 * Carries a timed gift panel from its creation to a claimed reward. Awake finds the parts, loading
 * calls the member's Read, and the reply returns through BindPanel, which fills the list, picks
 * the running or ended area and starts the countdown. A row click passes Ended and SendClaim; a
 * successful reply then refreshes the row and the top bar, tells the opener and shows the rewards.
 * Values is asked again at each step because the times in the state keep falling.
 */
#include "events/jiangli/timed_gift_panel.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "events/countdown_text.h"
#include "events/jiangli/jiangli_zev_ui_manager.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;
using namespace timed_gift;

namespace
{
constexpr const char* CountdownName = "ShowTime";
} // namespace

namespace timed_gift
{
void OpenRecharge(GameObject& panel)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(panel));
}

void Send(Claim claim, int32_t giftId, std::function<void(bool)> done)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The gift requests take a second callback, which the panels do not use.
    claim(*facade, giftId, std::move(done), nullptr);
}
} // namespace timed_gift

void TimedGiftPanel::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    if (GameObject* object = services::ObjectAt(root, 0).Get())
    {
        auto* existing = object->GetComponent<ZevHuoDongGiftList>();
        // A list already on the object is reused, so that a second one is not added beside it.
        huoDongGiftList = Handle<ZevHuoDongGiftList>(existing ? *existing : object->AddComponent<ZevHuoDongGiftList>());
    }
    timeObj = services::ObjectAt(root, 1);
    endObj = services::ObjectAt(root, 2);
    // With a period label the days and the clock sit at labels 1 and 2, without one at 0 and 1.
    const std::size_t first = traits().periodLabel ? 1 : 0;
    if (traits().periodLabel)
        timeLabel = services::LabelAt(root, 0);
    leaveDayLabel = services::LabelAt(root, first);
    leaveTimeLabel = services::LabelAt(root, first + 1);
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
    {
        list->ValStrFormat = kit::Loc(traits().rowKey);
        list->SetOnBtnZevClick(Weak(*this, &TimedGiftPanel::OnGetBtnZevClick));
    }
    OnClick(events::ClickAt(root, 0), Weak(*this, &TimedGiftPanel::OnButton));
}

void TimedGiftPanel::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    Read(true);
}

void TimedGiftPanel::BindList()
{
    // Before the first reply present is false and the list stays as it is.
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get(); list && Values().present)
    {
        list->UpdateList(Rows(), 0, false);
        list->Reposition();
    }
}

void TimedGiftPanel::BindPanel()
{
    const TimedGiftValues values = Values();
    if (!values.present)
        return;
    BindList();
    if (traits().periodLabel)
        SetText(timeLabel, values.startTimeString.str() + "--" + values.endTimeString.str());
    // Despite its name, timesup is true while the activity runs: it shows the running area and
    // hides the ended one.
    SetActive(timeObj, values.timesup);
    SetActive(endObj, !values.timesup);
    ShowTime();
}

void TimedGiftPanel::ShowTime()
{
    // A hidden panel starts no countdown; the next binding while it is visible does.
    if (!gameObject().activeInHierarchy())
        return;
    events::Countdown countdown;
    // Passed as a function, not a number, so that the countdown can follow endTime as the facade's
    // clock lowers it.
    countdown.remaining = WhileAlive(*this, [this] { return Values().endTime; });
    countdown.enabled = WhileAlive(*this, [this] { return enabled(); });
    countdown.show = WhileAlive(*this,
                                [this](events::CountdownParts parts)
                                {
                                    SetText(leaveDayLabel, std::to_string(parts.days));
                                    SetText(leaveTimeLabel, events::ClockText(parts));
                                });
    countdown.finished = Weak(*this, &TimedGiftPanel::OnCountdownFinished);
    // The fixed routine name is what ties a new start to the countdown already running on this
    // panel.
    StartRoutine(CountdownName, events::RunCountdown(Handle<Behaviour>(*this), std::move(countdown)));
}

void TimedGiftPanel::OnCountdownFinished(bool ended)
{
    if (ended)
    {
        SetActive(timeObj, false);
        SetActive(endObj, true);
        return;
    }
    // The clock stood still (or the panel was disabled): read the state again, which restarts the countdown.
    if (enabled())
        Read(false);
}

bool TimedGiftPanel::Ended() const
{
    const TimedGiftValues values = Values();
    // Both times are what remains: startTime 120 means not begun yet, startTime 0 with endTime 300
    // means running, and endTime 0 means over. Without a state both are 0, which also counts as
    // ended.
    if (values.startTime > 0 || values.endTime <= 0)
    {
        kit::Toast("huodongjieshu");
        return true;
    }
    return false;
}

void TimedGiftPanel::OnGetBtnZevClick(const Ref<ZevHuoDongGift>& item)
{
    if (!item || Ended())
        return;
    // Noted before the request goes out, since the reply handler reports the gain against it. The
    // activity id is kept too, as a read in between may replace the state.
    const ClaimNote note = NoteClaim();
    const int32_t activity = Values().activityID;
    SendClaim(item->id,
              WhileAlive(*this,
                         [this, item, note, activity](bool success)
                         {
                             if (!success)
                                 return;
                             ReportGain(note, Format(traits().reason, {FormatArg(activity), FormatArg(item->id)}));
                             if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
                                 list->ZevUpdateValue(item);
                             if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                 bar->UpdateValueWithOutOther();
                             // The row itself is already updated here; List also rebuilds the
                             // rows, and Whole rebinds the areas and countdown as well.
                             switch (traits().afterClaim)
                             {
                             case AfterClaim::List:
                                 BindList();
                                 break;
                             case AfterClaim::Whole:
                                 BindPanel();
                                 break;
                             case AfterClaim::Rows:
                                 break;
                             }
                             // The opener's update may close the window.
                             const auto tellOpener = [this]
                             {
                                 if (onUpdate)
                                     onUpdate();
                             };
                             // The popup uses the panel's members, so it is skipped when the panel
                             // did not survive the call.
                             if (StillAliveAfter(*this, tellOpener))
                                 ShowReceived(gameObject(), viewObj, item->rewarItemList, note.names,
                                              traits().placePopup);
                         }));
}

void TimedGiftPanel::GoTo(int32_t level, int32_t stage, const char* levelKey, const char* stageKey, const char* window,
                          std::function<void()> back)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // An unknown player counts as level 0 and fails any positive level requirement.
    const int32_t playerLevel = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    if (playerLevel < level)
    {
        kit::ToastText(Text(Format(kit::Loc(levelKey), {FormatArg(level)})));
        return;
    }
    // The stage test is strict, so standing exactly at the required stage is enough.
    if (facade && facade->CurrentLevelId() < stage)
    {
        kit::ToastText(Text(Format(kit::Loc(stageKey), {FormatArg(ZevCheckStatusHelper::ZevLevelTitle(stage))})));
        return;
    }
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    UIManager* current = controller->uiManager.Get();
    auto pars = UIManager::Pars::New();
    // The back action travels as a window parameter, for the target window to use.
    pars.Add(ActionPar(std::move(back)));
    controller->TransTo(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(), Text(window), pars,
                        true, nullptr);
}

void TimedGiftPanel::SelectTab(int32_t tab)
{
    UIController* controller = UIController::instance();
    // The cast gives null for another window or for none, and the back action then does nothing.
    if (auto* centre = dynamic_cast<jiangliZevUIManager*>(controller ? controller->uiManager.Get() : nullptr))
        centre->ZevOnJiangLiItemZevClick(tab);
}
} // namespace zev
