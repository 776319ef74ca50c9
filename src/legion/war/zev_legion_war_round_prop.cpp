/*
 * Shows one round of the legion war in one of three forms and keeps a countdown running while the
 * round is under way. ZevBindValue is the way in: it stops the old countdown, finds the round's
 * schedule, and passes it to the binder for its form. The binder for a running round fills the
 * labels by registration, step and match, then starts the countdown, which writes to the label of
 * the current step once a second and calls next at the end. Awake must have found the labels
 * first.
 */
#include "legion/war/zev_legion_war_round_prop.h"

#include "city/kit/window_kit.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
using namespace legion;

namespace
{
void Put(const Handle<ui::Label>& label, const Text& text)
{
    SetText(label, text.str());
}

void Shown(const Handle<ui::Label>& label, bool on)
{
    if (ui::Label* l = label.Get())
        l->gameObject().SetActive(on);
}

// Handle and Ref are taken by value so that they live in the routine across the waits: the
// response stays alive, while the panel may go away and is tested again on every pass.
Routine PanelCountdown(Handle<ZevLegionWarRoundProp> self, Ref<ZevInitLegionWarResp> state, std::function<void()> next)
{
    // A missing state or schedule counts as no time left. The value is read afresh on each pass,
    // so the loop follows changes to the shared response.
    auto left = [&state] { return state && state->schedule ? state->schedule->leaveTime : 0; };
    while (self && left() > 0)
    {
        const auto parts = ZevLegionWarRoundProp::SplitTime(self->leaveTime);
        const Text text = kit::LocFormat("legionwar_leaveTime", {parts[0], parts[1], parts[2]});
        switch (state->step)
        {
        // While leaveRegisterTime is above 0 registration has yet to open, so a notice stands in
        // for the time.
        case ZevLegionWarStep::Register:
            Put(self->start_register_leaveTime,
                state->schedule->leaveRegisterTime <= 0 ? text : kit::Loc("legionwar_register_notStart"));
            break;
        case ZevLegionWarStep::Prepare:
            Put(self->start_prepare_leaveTime, text);
            break;
        case ZevLegionWarStep::Fight:
            Put(self->start_fight_leaveTime, text);
            break;
        default:
            break;
        }
        // Waits in real seconds, so the pace does not depend on the game's time scale.
        co_await WaitRealSeconds(1.0f);
    }
    // Reached at once if no time was left at the start. A panel that has gone away ends the loop
    // too, but then next is not called.
    if (self && next)
        next();
}
} // namespace

void ZevLegionWarRoundProp::Awake()
{
    const GameObject& root = gameObject();
    notStartObj = ObjectAt(root, 0);
    startObj = ObjectAt(root, 1);
    endObj = ObjectAt(root, 2);
    // The position in this array is the label's index in the template, so entries must not be
    // reordered. The null entry holds place 10; without it the labels after it would shift by one.
    Handle<ui::Label>* labels[] = {&notStart_round,           &notStart_time,           &start_register_step,
                                   &start_register_time,      &start_register_leaveTime, &start_prepare_step,
                                   &start_prepare_time,       &start_prepare_enemyLegionName, &start_prepare_tips,
                                   &start_prepare_attackTeams, nullptr,                  &start_prepare_leaveTime,
                                   &end_round,                &end_time,                &start_fight_time,
                                   &end_reslut,               &start_round,             &start_time,
                                   &start_fight_leaveTime,    &start_enemyTips,         &end_enemyName};
    for (size_t i = 0; i < std::size(labels); ++i)
        if (labels[i])
            *labels[i] = LabelAt(root, i);
}

std::string ZevLegionWarRoundProp::CompleteZero(int64_t number)
{
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

// Hours are not wrapped into days: 3725000 ms gives 01, 02, 05, and 90000000 ms gives 25, 00, 00.
// Parts of a second are dropped, and zero or negative input gives 00 three times.
std::array<std::string, 3> ZevLegionWarRoundProp::SplitTime(int64_t ms)
{
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    return {CompleteZero(seconds / 3600), CompleteZero(seconds % 3600 / 60), CompleteZero(seconds % 60)};
}

std::optional<std::array<int32_t, 2>> ZevLegionWarRoundProp::ParseMonthDay(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char sep = 0;
    // All seven fields must be read, so a date without a time is refused. The separator is read as
    // a character and tested below: "2000-03-05 20:00:00" gives 3 and 5.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &sep, &hour, &minute, &second) != 7)
        return std::nullopt;
    // The tests for negatives are needed because %2d also accepts a sign. Days are checked against
    // 31 for every month, and second 60 is let through.
    if ((sep != ' ' && sep != 'T') || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 60 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return std::array<int32_t, 2>{month, day};
}

Text ZevLegionWarRoundProp::GetDateFormat(const Text& time)
{
    const auto parts = ParseMonthDay(time.str());
    if (!parts)
    {
        LogWarning("legion war: unreadable date \"" + time.str() + "\"");
        return Text("");
    }
    return kit::LocFormat("legionwar_timeformat", {std::to_string((*parts)[0]), std::to_string((*parts)[1])});
}

void ZevLegionWarRoundProp::ShowForm(const Handle<GameObject>& shown)
{
    // Goes over all three forms, so showing one also hides the other two.
    for (const Handle<GameObject>& form : {notStartObj, startObj, endObj})
        SetActive(form, form == shown);
}

// Searches the step times of the whole response, not those of a single round, and takes the first
// entry with that step. A step that is not found is logged and gives an empty text.
Text ZevLegionWarRoundProp::StepDate(const ZevInitLegionWarResp& state, int32_t step) const
{
    if (state.schedule)
        for (const Ref<ZevLegionWarStepTime>& entry : state.schedule->stepTimes)
            if (entry && entry->step == step)
                return GetDateFormat(entry->startTimeStr);
    LogWarning("legion war: no start time of step " + std::to_string(step));
    return Text("");
}

void ZevLegionWarRoundProp::ZevBindValue(int32_t i, const Ref<ZevInitLegionWarResp>& state, std::function<void()> next)
{
    // Comes before everything else so that a countdown from an earlier bind can neither write to
    // the labels nor call its next, even if the panel ends up hidden.
    StopRoutine("RefreshTime");
    const ZevLegionWarSchedule* schedule = nullptr;
    if (state && state->schedule)
        for (const Ref<ZevLegionWarSchedule>& s : state->schedule->schedules)
            if (s && s->round == i + 1)
            {
                schedule = s.get();
                break;
            }
    // A round without a schedule hides the panel, and Height keeps its last value.
    if (!schedule)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Any step other than End and NotStart counts as running.
    if (schedule->step == ZevLegionWarStep::End)
        ZevBindEndValue(*schedule);
    else if (schedule->step == ZevLegionWarStep::NotStart)
        BindNotStartValue(*schedule);
    else
        BindStartValue(*schedule, state, std::move(next));
}

void ZevLegionWarRoundProp::BindNotStartValue(const ZevLegionWarSchedule& schedule)
{
    ShowForm(notStartObj);
    Height = LegionWarStatuHight::NotStart;
    Put(notStart_round, kit::LocFormat("legionwar_currentRound", {std::to_string(schedule.round)}));
    Put(notStart_time, GetDateFormat(schedule.startTimeStr));
}

void ZevLegionWarRoundProp::ZevBindEndValue(const ZevLegionWarSchedule& schedule)
{
    ShowForm(endObj);
    Height = LegionWarStatuHight::End;
    Put(end_round, kit::LocFormat("legionwar_currentRound", {std::to_string(schedule.round)}));
    Put(end_time, GetDateFormat(schedule.startTimeStr));
    Put(end_reslut, kit::LocFormat("legionwar_end", {kit::Loc(schedule.win ? "pvprecordwin" : "pvprecordlose")}));
    // The name line is cleared only if zone and legion name are both empty; one of them is enough
    // to format it.
    if (schedule.zone.IsNullOrEmpty() && schedule.legionName.IsNullOrEmpty())
        Put(end_enemyName, Text(""));
    else
        Put(end_enemyName,
            kit::LocFormat("legionwar_enemyLegionNameFormat", {schedule.zone.str(), schedule.legionName.str()}));
}

// The state is used without a null test: the caller found the schedule in it, so it is there. The
// schedule gives the round and its date, while the state gives the step, the registration and the
// enemy.
void ZevLegionWarRoundProp::BindStartValue(const ZevLegionWarSchedule& schedule,
                                           const Ref<ZevInitLegionWarResp>& state, std::function<void()> next)
{
    ShowForm(startObj);
    Height = LegionWarStatuHight::Start;
    Put(start_round, kit::LocFormat("legionwar_currentRound", {std::to_string(schedule.round)}));
    Put(start_time, GetDateFormat(schedule.startTimeStr));
    Put(start_register_time, StepDate(*state, ZevLegionWarStep::Register));
    Put(start_prepare_time, StepDate(*state, ZevLegionWarStep::Prepare));
    Put(start_fight_time, StepDate(*state, ZevLegionWarStep::Fight));

    const Text empty("");
    // Without details of the own legion the count is 0.
    const Text count =
        kit::LocFormat("legionwar_assignedTeamsCount",
                       {std::to_string(state->myLegionDetail ? state->myLegionDetail->allAttackTeamCount() : 0)});
    const bool enemy = state->enemyLegionDetail != nullptr;
    const Text enemyName = enemy ? state->enemyLegionDetail->legionName : empty;
    // An unregistered legion sees neither enemy nor team lines, whatever the step.
    if (!state->registered)
    {
        Put(start_prepare_enemyLegionName, empty);
        Shown(start_enemyTips, false);
        Shown(start_prepare_tips, false);
        Shown(start_prepare_attackTeams, false);
        Put(start_prepare_leaveTime, empty);
        Put(start_fight_leaveTime, empty);
        // During the register step this label is left to the countdown.
        if (state->step != ZevLegionWarStep::Register)
            Put(start_register_leaveTime, kit::Loc("legionwar_registeredEndTip_unRegister"));
    }
    else if (state->step == ZevLegionWarStep::Register)
    {
        // Registered but not yet matched: the lines of the later steps are cleared, and the
        // register time is left to the countdown.
        Put(start_prepare_enemyLegionName, empty);
        Shown(start_enemyTips, false);
        Put(start_prepare_tips, empty);
        Put(start_prepare_attackTeams, empty);
        Put(start_prepare_leaveTime, empty);
        Put(start_fight_leaveTime, empty);
    }
    else if (state->step == ZevLegionWarStep::Prepare)
    {
        // Three cases, used again for the tip below: an enemy is known, matching ended without
        // one, or matching is still going on. The name is switched on explicitly because the last
        // case hides it.
        if (enemy)
        {
            Shown(start_prepare_enemyLegionName, true);
            Put(start_prepare_enemyLegionName, enemyName);
        }
        else if (state->matched)
        {
            Shown(start_prepare_enemyLegionName, true);
            Put(start_prepare_enemyLegionName, kit::Loc("legionwar_DnotFindEnemyLegion"));
        }
        else
            Shown(start_prepare_enemyLegionName, false);
        Shown(start_enemyTips, true);
        Put(start_enemyTips, kit::Loc(enemy            ? "legionwar_enemyTips"
                                      : state->matched ? "legionwar_DnotFindEnemyLegionTip"
                                                       : "legionwar_matching"));
        Put(start_prepare_tips, kit::Loc("legionwar_preparing"));
        Put(start_prepare_attackTeams, count);
        // The team count is shown only against a known enemy.
        Shown(start_prepare_attackTeams, enemy);
        Put(start_fight_leaveTime, empty);
        Put(start_register_leaveTime, kit::Loc("legionwar_registeredEndTip_registed"));
    }
    else if (state->step == ZevLegionWarStep::Fight)
    {
        if (enemy)
            Put(start_prepare_enemyLegionName, enemyName);
        else if (state->matched)
            Put(start_prepare_enemyLegionName, kit::Loc("legionwar_DnotFindEnemyLegion"));
        else
            Shown(start_prepare_enemyLegionName, false);
        Put(start_enemyTips, kit::Loc(enemy            ? "legionwar_enemyTips"
                                      : state->matched ? "legionwar_DnotFindEnemyLegionTip"
                                                       : "legionwar_matching"));
        // With matching over and no enemy there is no fight to prepare for, so both lines are
        // hidden.
        if (!enemy && state->matched)
        {
            Shown(start_prepare_tips, false);
            Shown(start_prepare_attackTeams, false);
        }
        else
        {
            Put(start_prepare_tips, kit::Loc("legionwar_prepared"));
            Put(start_prepare_attackTeams, count);
        }
        // The prepare time is over, so its label is cleared; the fight time is left to the
        // countdown.
        Put(start_prepare_leaveTime, empty);
        Put(start_register_leaveTime, kit::Loc("legionwar_registeredEndTip_registed"));
    }
    // Started last, after the clears above, so that the countdown's text for the current step is
    // not wiped by them.
    StartRoutine("RefreshTime", PanelCountdown(Handle<ZevLegionWarRoundProp>(*this), state, std::move(next)));
}

ZEV_REGISTER_TYPE(ZevLegionWarRoundProp);
} // namespace zev
