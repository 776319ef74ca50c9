/*
 * Shows the war activity's two reward bars, one for the country and one for the player, and lets
 * the boxes along them be claimed. Opening stores the passed record in boxInfo, loads the
 * templates and then draws both halves from it. Each half sets its bar, creates its row of boxes
 * once and binds them to the record's entries. A click on a claimable box sends a request; a
 * successful reply is copied into boxInfo, that half alone is redrawn and the received items are
 * shown. Drawing the country half also restarts the countdown.
 */
#include "nationwar/tasks/country_task_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/country_vitality_box_reward_prop.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "nationwar/tasks/vitality_bar.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

namespace zev
{
using CountryTaskWindow = CountryTaskZevUIManager;
using namespace situation;

namespace
{
constexpr const char* TaskTable = "CountryTask";
// Named both in the preload list of ZevDoInitShow and in MakeBoxes, so the template that is loaded
// is the one the boxes are created from.
constexpr const char* TaskBoxTemplate = "ui_item_CountryTaskReward";

// Reads one column of the task's table row. A null result for the title is how
// SetCountryTaskBoxView recognises a task that the table lacks.
Text Cell(const Text& taskId, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(TaskTable), taskId, Text(column));
}

void SetFill(const Handle<ui::Sprite>& bar, float fill)
{
    if (ui::Sprite* s = bar.Get())
        s->SetFillAmount(fill);
}

// Called after a successful claim so that the top bar's values are refreshed; there may be no top
// bar, in which case nothing happens.
void RefreshTaskTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

// Without a facade the result is an empty list, so callers need no separate check.
List<Text> TaskWuJiangNames()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
}

/// The facade when the box may be claimed now; null when not (with the toast once the activity is over).
ZevHttpWrapper* FacadeToClaim(bool activityOver, const Ref<ZevTaskVitalityBox>& box)
{
    // The end of the activity is tested before the box, so a click on any box then gives the
    // toast, even on one that could not be claimed anyway.
    if (activityOver)
    {
        kit::Toast("huodongjieshu");
        return nullptr;
    }
    ZevHttpWrapper* facade = kit::Facade();
    // Status 1 alone passes. A missing box, another status or a missing facade all give null, and
    // the click handlers then stop without a message.
    return box && box->status == 1 ? facade : nullptr;
}
} // namespace

// Binds the handles by slot number, so the numbers must follow the window template's order. This
// has to run before anything is drawn, because the drawing methods reach the widgets only through
// these handles.
void CountryTaskWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    ShowShadow = true;
    rewardsParent = ObjectAt(root, 0);
    sigleRewardsParent = ObjectAt(root, 1);
    title = LabelAt(root, 0);
    leaveTime = LabelAt(root, 1);
    desc = LabelAt(root, 2);
    subTitle = LabelAt(root, 3);
    activityPower = LabelAt(root, 4);
    totalactivity = LabelAt(root, 5);
    singleActivityPower = LabelAt(root, 6);
    progress = SpriteAt(root, 0);
    singleProgress = SpriteAt(root, 1);
}

void CountryTaskWindow::ZevDoAfterEnable()
{
    // The shade is a shared object and can outlive this window, so the action is tied to the
    // window's life before it captures this.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnReturnBackZevClick(Variant(sender)); }));
}

void CountryTaskWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Opening without parameters leaves boxInfo null; SetVitalityBoxReward then draws nothing, and
    // ActivityOver reports true.
    boxInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevInitCountryTaskVitalityBox>() : nullptr;
    // Drawing waits for the assets because MakeBoxes creates its boxes from the cache. onFinished
    // comes after the drawing, so the window is filled before its opening is reported as done.
    auto loaded = WhileAliveThen(
        *this, [this] { SetVitalityBoxReward(boxInfo); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                           {TaskBoxTemplate, "ui_win_receiveditemview", "ui_item_receiveditem"});
    else
        loaded();
}

void CountryTaskWindow::OnReturnBackZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void CountryTaskWindow::SetVitalityBoxReward(const Ref<ZevInitCountryTaskVitalityBox>& info)
{
    if (!info)
        return;
    // The country part is required: without it the player's half is not drawn either. A missing
    // player part is accepted, since SetSingleBoxView returns on null.
    if (!info->countryTaskVitalityBox)
    {
        LogError("TaskInfo Is Null");
        return;
    }
    SetCountryTaskBoxView(info->countryTaskVitalityBox);
    SetSingleBoxView(info->singleTaskVitalityBox);
}

void CountryTaskWindow::SetCountryTaskBoxView(const Ref<ZevCountryTaskVitalityBox>& record)
{
    if (!record)
        return;
    // Looked up before any widget is touched, so an unknown task leaves the previous texts, bar,
    // boxes and countdown as they were.
    const Text rowTitle = Cell(record->taskID, "title");
    if (rowTitle.IsNull())
    {
        LogError("ResTable:CountryTask  Not Exist key:" + record->taskID.str());
        return;
    }
    SetText(title, rowTitle);
    // This method runs again after each country claim. Stopping the old routine first keeps two
    // countdowns from writing the same label and sharing startTime.
    StopRoutine(CountdownName);
    StartRoutine(CountdownName, ActivityLeaveTimeShow(record->leaveTime));
    // The country's number selects its localised name, for example 2 gives the key
    // "CountryWar_Country2", and that name is then inserted into the description from the table.
    const Text country = kit::Loc("CountryWar_Country" + std::to_string(record->aimCountry));
    SetText(desc, Text(Format(Cell(record->taskID, "desc"), {FormatArg(country)})));
    SetText(subTitle, Cell(record->taskID, "suntitle"));
    SetText(activityPower, Text(Format(Cell(record->taskID, "targetUnit"), {FormatArg(record->countryVitality)})));
    SetText(totalactivity, Text(Format(Cell(record->taskID, "totalTargetUnit"), {FormatArg(record->MaxTargetNum())})));
    ZevBindCountryProgress(record);
    // The boxes must exist before they are bound, as ZevSetCountryInfo only walks the handles
    // already in rewards.
    MakeBoxes(rewards, rewardsParent, static_cast<int32_t>(record->countryTaskVitalityBoxes.Count()));
    ZevSetCountryInfo(record->countryTaskVitalityBoxes);
}

void CountryTaskWindow::SetSingleBoxView(const Ref<ZevSingleTaskVitalityBox>& record)
{
    if (!record)
        return;
    SetText(singleActivityPower, kit::LocFormat("CountryWar_CurSingleKill", {FormatArg(record->singleVitality)}));
    ZevBindSingleProgress(record);
    MakeBoxes(singleRewards, sigleRewardsParent, static_cast<int32_t>(record->singleTaskVitalityBoxes.Count()));
    ZevSetSingleInfo(record->singleTaskVitalityBoxes);
}

void CountryTaskWindow::ZevBindCountryProgress(const Ref<ZevCountryTaskVitalityBox>& record)
{
    // Values are compared as 64-bit integers here, and the division into box sections is left to
    // the helper shared with the other vitality bars.
    if (record)
        SetFill(progress, tasks::BarFill<int64_t>(record->countryTaskVitalityBoxes, record->countryVitality));
}

void CountryTaskWindow::ZevBindSingleProgress(const Ref<ZevSingleTaskVitalityBox>& record)
{
    if (record)
        SetFill(singleProgress, tasks::BarFill<int64_t>(record->singleTaskVitalityBoxes, record->singleVitality));
}

// Fills a row once. A row that already has boxes is kept as it is, so a redraw after a claim only
// rebinds them; the number of boxes is therefore fixed by the first record that creates any.
void CountryTaskWindow::MakeBoxes(std::vector<Handle<CountryVitalityBoxRewardProp>>& row,
                                  const Handle<GameObject>& parent, int32_t count)
{
    if (!row.empty())
        return;
    ObjectCache* cache = ObjectCache::instance();
    GameObject* under = parent.Get();
    if (!cache || !under)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        GameObject* box = cache->CreateObject(TaskBoxTemplate, true, &under->transform());
        if (!box)
            continue;
        box->transform().SetLocalPosition({GetBoxPos(count, i), 0, 0});
        // The template may already carry the component; it is added only when absent, so a box
        // does not end up with two.
        auto* prop = box->GetComponent<CountryVitalityBoxRewardProp>();
        row.emplace_back(prop ? *prop : box->AddComponent<CountryVitalityBoxRewardProp>());
    }
}

// Binds as far as both the boxes and the records reach: with three boxes and two records the third
// box keeps its earlier content. A null list binds nothing. The click is passed through Weak, so a
// box does not hold on to a window that is gone.
void CountryTaskWindow::ZevSetCountryInfo(const List<Ref<ZevTaskVitalityBox>>& boxes)
{
    for (size_t i = 0; boxes && i < rewards.size() && i < boxes.Count(); ++i)
        if (CountryVitalityBoxRewardProp* box = rewards[i].Get())
            box->ZevBindValue(static_cast<int32_t>(i), boxes[i],
                              Weak(*this, &CountryTaskWindow::OnCountryTaskBoxRewardZevClick));
}

// Works like ZevSetCountryInfo on the player's row; the difference that matters is the click
// handler, which decides the request sent and the half redrawn.
void CountryTaskWindow::ZevSetSingleInfo(const List<Ref<ZevTaskVitalityBox>>& boxes)
{
    for (size_t i = 0; boxes && i < singleRewards.size() && i < boxes.Count(); ++i)
        if (CountryVitalityBoxRewardProp* box = singleRewards[i].Get())
            box->ZevBindValue(static_cast<int32_t>(i), boxes[i],
                              Weak(*this, &CountryTaskWindow::OnSingleTaskBoxRewardZevClick));
}

// Both rows are placed by the width of the country bar, which relies on the two bars being equally
// wide. A missing bar counts as width 0.
float CountryTaskWindow::GetBoxPos(int32_t count, int32_t index) const
{
    const ui::Sprite* bar = progress.Get();
    return tasks::GetBoxPos(bar ? static_cast<float>(bar->width()) : 0.0f, count, index);
}

std::vector<float> CountryTaskWindow::GetProgressVals(int32_t count)
{
    return tasks::GetProgressVals(count);
}

// A missing record counts as over, so no claim can be sent before the window has its data.
bool CountryTaskWindow::ActivityOver() const
{
    return !boxInfo || !boxInfo->countryTaskVitalityBox || boxInfo->countryTaskVitalityBox->leaveTime <= 0;
}

// Expects a non-null box. The view handed back by ShowReceivedItems is kept in viewObj and passed
// in again at the next claim; a null view leaves the stored one unchanged.
void CountryTaskWindow::ShowClaimed(const Ref<ZevTaskVitalityBox>& box, const List<Text>& names)
{
    RefreshTaskTopBar();
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, box->items, names,
                      WhileAlive(*this,
                                 [this](Handle<GameObject> view)
                                 {
                                     if (view)
                                         viewObj = view;
                                 }),
                      true);
}

void CountryTaskWindow::OnCountryTaskBoxRewardZevClick(const Ref<ZevTaskVitalityBox>& box)
{
    ZevHttpWrapper* facade = FacadeToClaim(ActivityOver(), box);
    if (!facade)
        return;
    // Taken before the request is sent, so ShowClaimed receives the names as they stood before the
    // claim.
    const List<Text> names = TaskWuJiangNames();
    ZevCountryTaskBoxReward(*facade, box->boxId,
                            WhileAlive(*this,
                                       [this, box, names](const Ref<ZevCountryTaskRewardResp>& reply)
                                       {
                                           // Any status other than 0 leaves the record and the
                                           // boxes unchanged, so the box stays claimable and can
                                           // be clicked again.
                                           if (!reply || reply->status != 0 || !boxInfo)
                                               return;
                                           if (!boxInfo->countryTaskVitalityBox)
                                               boxInfo->countryTaskVitalityBox = MakeRef<ZevCountryTaskVitalityBox>();
                                           // Copying into the existing record keeps boxInfo the
                                           // one source for ActivityOver and later redraws. The
                                           // clicked box is held by the callback, so its items can
                                           // still be shown afterwards.
                                           boxInfo->countryTaskVitalityBox->CopyFrom(reply->countryTaskInfo);
                                           SetCountryTaskBoxView(boxInfo->countryTaskVitalityBox);
                                           ShowClaimed(box, names);
                                       }),
                            nullptr);
}

// The player's counterpart of the country claim: it updates only the single record and redraws
// only that half, so the countdown keeps running undisturbed.
void CountryTaskWindow::OnSingleTaskBoxRewardZevClick(const Ref<ZevTaskVitalityBox>& box)
{
    ZevHttpWrapper* facade = FacadeToClaim(ActivityOver(), box);
    if (!facade)
        return;
    const List<Text> names = TaskWuJiangNames();
    ZevSingleTaskBoxReward(*facade, box->boxId,
                           WhileAlive(*this,
                                      [this, box, names](const Ref<ZevSingleTaskRewardResp>& reply)
                                      {
                                          if (!reply || reply->status != 0 || !boxInfo)
                                              return;
                                          if (!boxInfo->singleTaskVitalityBox)
                                              boxInfo->singleTaskVitalityBox = MakeRef<ZevSingleTaskVitalityBox>();
                                          boxInfo->singleTaskVitalityBox->CopyFrom(reply->singleTaskInfo);
                                          SetSingleBoxView(boxInfo->singleTaskVitalityBox);
                                          ShowClaimed(box, names);
                                      }),
                           nullptr);
}

// Pads to two digits, 7 becoming "07". Meant for values from 0 up, as LeaveTimeText passes 0 to
// 59.
std::string CountryTaskWindow::CompleteZero(int32_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Rounds down to whole seconds and treats a negative time as 0. For example, 3725000 ms is 3725 s:
// 1 hour, 62 % 60 = 2 minutes and 5 seconds, giving "01:02:05". Hours are not wrapped into days,
// so 100 hours reads "100:00:00".
std::string CountryTaskWindow::LeaveTimeText(int64_t ms)
{
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    const int64_t hours = seconds / 3600;
    const auto minutes = static_cast<int32_t>(seconds / 60 % 60);
    const auto secs = static_cast<int32_t>(seconds % 60);
    const std::string h = hours < 10 ? "0" + std::to_string(hours) : std::to_string(hours);
    return h + ":" + CompleteZero(minutes) + ":" + CompleteZero(secs);
}

// Counts down by measured real time, not by the number of waits, so a late frame does not slow the
// clock. Disabling the window ends the loop, and the label then keeps its last text unless the
// time has run out.
Routine CountryTaskWindow::ActivityLeaveTimeShow(int64_t time)
{
    startTime = static_cast<float>(Time::realTime());
    int64_t lastTime = 0;
    while (time > 0 && enabled())
    {
        const auto now = static_cast<float>(Time::realTime());
        // Only whole seconds are taken off. With startTime 10.0 and now 11.3, lastTime is 1 and
        // the time drops by 1000 ms; startTime then moves to 11.0, so the remaining 0.3 s counts
        // in the next pass.
        lastTime = static_cast<int64_t>(now - startTime);
        time -= lastTime * 1000;
        SetText(leaveTime, Text(LeaveTimeText(time)));
        co_await WaitSeconds(1.0f);
        // Advances by the seconds already subtracted and not to the current time, which would lose
        // the fraction at every pass.
        startTime += static_cast<float>(lastTime);
    }
    if (time <= 0)
        SetText(leaveTime, kit::Loc("huodongjieshu"));
}

// The handler is found under this string, so renaming the method does not change the name it is
// registered with.
ZEV_REGISTER_TYPE(CountryTaskZevUIManager)
    .Base<UIManager>()
    .Handler("OnReturnBackZevClick", &CountryTaskZevUIManager::OnReturnBackZevClick);
} // namespace zev
