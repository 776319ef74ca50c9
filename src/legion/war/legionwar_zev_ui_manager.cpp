/*
 * Runs the guild war window from one server answer, held in myLegionWarInfo: its step decides
 * which caption, button state and click action apply. ZevInitOther must resolve the widgets first;
 * ZevDoInitShow then takes the parameters, starts the clock and paints through ZevLoadValue.
 * Clicks send requests whose replies update the stored answer or open a further window. Meanwhile
 * RefreshTime counts the answer's remaining times down in place, and the other routines read those
 * numbers or their own timer and call ZevRefreshValue once time is up, which brings a new answer
 * and a repaint. Own teams are read through curAllTeamsInfo, so it has to be rebuilt before a
 * repaint that should show changed teams.
 */
#include "legion/war/legionwar_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "legion/war/zev_legion_war_round_prop.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "legion/war/zev_legion_war_top_window_prop.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion_war.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zev
{
using LegionWarWindow = legionWarZevUIManager;
using namespace legion;

namespace
{
// Yields the window the controller currently holds, or the given object when there is no
// controller or it holds none. ZevAddFormation uses it because another window may be in front of
// this one when a formation is saved.
Handle<GameObject> Current(GameObject& fallback)
{
    UIController* controller = UIController::instance();
    UIManager* top = controller ? controller->uiManager.Get() : nullptr;
    return Handle<GameObject>(top ? top->gameObject() : fallback);
}

// Returns the whole seconds since mark and moves mark by just that amount, so fractions add up
// instead of being lost. With mark 10.0 and now 12.7 it returns 2 and leaves mark at 12.0; the
// remaining 0.7 counts towards the next call. If now lies before mark, the result is 0 and mark
// stays where it was.
int64_t WholeSeconds(double now, double& mark)
{
    const auto elapsed = static_cast<int64_t>(std::floor(now - mark));
    if (elapsed >= 1)
        mark += static_cast<double>(elapsed);
    return elapsed > 0 ? elapsed : 0;
}
} // namespace

void LegionWarWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    // The offsets below depend on the array sizes: three lists take 0-2, three add buttons 3-5 and
    // eight rounds 6-13, which leaves 14 for the top bar. Resizing an array without moving the
    // later indices would make two fields share an object.
    for (size_t i = 0; i < laneLists.size(); ++i)
    {
        laneLists[i] = Ensure<ZevUnAssignTeamList>(ObjectAt(root, i));
        if (ZevUnAssignTeamList* list = laneLists[i].Get())
            list->SetOnDetailZevClick(Weak(*this, &LegionWarWindow::OnDetialZevClick));
        addBtns[i] = ObjectAt(root, 3 + i);
    }
    for (size_t i = 0; i < rounds.size(); ++i)
        rounds[i] = Ensure<ZevLegionWarRoundProp>(ObjectAt(root, 6 + i));
    topWindow = Ensure<ZevLegionWarTopWindowProp>(ObjectAt(root, 14));
    mutilBtnObj = ObjectAt(root, 15);
    recordBtnObj = ObjectAt(root, 16);
    allRoundObj = ObjectAt(root, 17);
    teamObj = ObjectAt(root, 18);
    mutilFuncitonLbl = LabelAt(root, 0);
    titleRound = LabelAt(root, 1);
    optimizeLbl = LabelAt(root, 2);
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        for (size_t i = 0; i < laneFx.size(); ++i)
            laneFx[i] = At(effects->ui3dFx, i);
    // The handlers stand in lane order, so adds[i] belongs to addBtns[i]. Each one records its
    // lane in index before it opens the formation editor.
    void (LegionWarWindow::*adds[])(const Variant&) = {&LegionWarWindow::OnAddUpTeamBtnZevClick,
                                                       &LegionWarWindow::OnAddMiddleTeamBtnZevClick,
                                                       &LegionWarWindow::OnAddBottomTeamBtnZevClick};
    for (size_t i = 0; i < addBtns.size(); ++i)
        if (GameObject* button = addBtns[i].Get())
            if (auto* click = button->GetComponent<OnClickWrapper>())
                click->onClick = WhileAlive(*this, [this, add = adds[i]](Handle<GameObject> sender)
                                            { (this->*add)(Variant(sender)); });
}

void LegionWarWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Set before anything can open the team window, since OpenSetTeam hands this action over as a
    // parameter. Through it the team window's changes come back to ZevChangeFormation.
    ChangeTeamAction = Weak(*this, &LegionWarWindow::ZevChangeFormation);
    const size_t count = pars ? pars.Count() : 0;
    // The parameters are taken inside this callback, so the window's data fields are filled only
    // once the asset step calls it, not when ZevDoInitShow returns.
    auto taken = WhileAliveThen(
        *this,
        [this, pars, count]
        {
            legionInfo = count > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
            selfInfo = count > 1 ? pars[1].AsShared<ZevSelfInfo>() : nullptr;
            myLegionWarInfo = count > 2 ? pars[2].AsShared<ZevInitLegionWarResp>() : nullptr;
            if (!legionInfo)
                legionInfo = MakeRef<ZevLegionInfo>();
            if (!myLegionWarInfo)
                myLegionWarInfo = MakeRef<ZevInitLegionWarResp>();
            ZevInitLegionWarResp& war = *myLegionWarInfo;
            if (!war.myLegionDetail)
                war.myLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
            // The own legion's icon, name and level come from legionInfo and overwrite what the
            // answer holds. OnInitLegionWarReply repeats this for later answers, so the own side
            // shows the same source throughout.
            war.myLegionDetail->icon = legionInfo->flag;
            war.myLegionDetail->legionName = legionInfo->name;
            war.myLegionDetail->level = legionInfo->level;
            allFormationCache = war.allFormation;
            StartRoutine("RefreshTime", RefreshTime(Handle<LegionWarWindow>(*this)));
            UpdatePaint();
            // Must come before ZevLoadValue, which fills the lane lists and counts the teams for
            // the lane effects from curAllTeamsInfo.
            if (allFormationCache)
                curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(allFormationCache);
            ZevLoadValue();
        },
        std::move(onFinished));
    // Without an object cache there is nothing to wait for, so the same callback runs at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(taken), {"ui_item_wujiangTeamDetail"});
    else
        taken();
}

void LegionWarWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // Each finished round moves the column by one End height, so two finished rounds shift it by
    // twice that value. Null schedule entries are not counted.
    int32_t ended = 0;
    if (myLegionWarInfo && myLegionWarInfo->schedule)
        for (const Ref<ZevLegionWarSchedule>& s : myLegionWarInfo->schedule->schedules)
            if (s && s->step == ZevLegionWarStep::End)
                ++ended;
    if (GameObject* column = allRoundObj.Get())
        column->transform().SetLocalPosition(Vector3{0, static_cast<float>(LegionWarStatuHight::End * ended), 0});
}

// Reports NotStart while there is no answer. A result of Register, Prepare or Fight therefore
// proves that myLegionWarInfo is set, which CheckFormation relies on.
int32_t LegionWarWindow::Step() const
{
    return myLegionWarInfo ? myLegionWarInfo->step : ZevLegionWarStep::NotStart;
}

bool LegionWarWindow::HasEnemy() const
{
    return myLegionWarInfo && myLegionWarInfo->enemyLegionDetail != nullptr;
}

// Asks the server for the whole war state again; OnInitLegionWarReply stores the answer and
// repaints. Legion id 0 is sent when no legion is known.
void LegionWarWindow::ZevRefreshValue()
{
    auto request = MakeRef<ZevLegionWarReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevInitLegionWar(*facade, request, Weak(*this, &LegionWarWindow::OnInitLegionWarReply));
}

void LegionWarWindow::OnInitLegionWarReply(const Ref<ZevInitLegionWarResp>& reply)
{
    if (!reply)
        return;
    // Read before myLegionWarInfo is replaced below; afterwards Step() would give the new step and
    // the comparison would always hold.
    const int32_t before = Step();
    const int64_t leave = reply->schedule ? reply->schedule->leaveTime : 0;
    // A server that keeps answering a run-out phase is asked again only after a growing pause.
    lastAnswerSame = reply->step == before && leave <= 0;
    // An answer with a new step, or with time left on its phase, sets the back-off to its first
    // pause again. If the step stays the same and leaveTime is 0, lastAnswerSame is true and the
    // grown pause is kept.
    if (!lastAnswerSame)
        phaseRetry = PhaseRetryFirst;
    // The new state may ask for its successor again. A retry still waiting from the previous state
    // is stopped, as this answer has already done its work.
    phaseAsked = false;
    StopRoutine("PhaseRetry");
    myLegionWarInfo = reply;
    allFormationCache = reply->allFormation;
    if (!reply->myLegionDetail)
        reply->myLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
    if (legionInfo)
    {
        reply->myLegionDetail->icon = legionInfo->flag;
        reply->myLegionDetail->legionName = legionInfo->name;
        reply->myLegionDetail->level = legionInfo->level;
    }
    UpdatePaint();
    ZevLoadValue();
}

void LegionWarWindow::OnPhaseRunOut()
{
    // All round panels share this callback, so several may report the same run-out. The flag lets
    // the first one through and holds the rest back until an answer clears it.
    if (phaseAsked)
        return;
    phaseAsked = true;
    if (!lastAnswerSame)
    {
        ZevRefreshValue();
        return;
    }
    // The current pause is used first and doubled afterwards. Repeated run-out answers thus wait
    // 5, 10, 20 and 40 seconds, then 60, since 80 is cut to the cap.
    const double wait = phaseRetry;
    phaseRetry = std::min(phaseRetry * 2, PhaseRetryCap);
    StartRoutine("PhaseRetry", PhaseRetry(Handle<LegionWarWindow>(*this), wait));
}

Routine LegionWarWindow::PhaseRetry(Handle<legionWarZevUIManager> self, double wait)
{
    co_await WaitRealSeconds(static_cast<float>(wait));
    // The window may have been destroyed during the wait, so the handle is tested again before
    // use.
    if (self)
        self->ZevRefreshValue();
}

// Keeps a polling timer running only while a registered legion in the Prepare step has no opponent
// yet. It runs on opening and after each stored answer, so polling goes on from answer to answer
// until a match appears or the step changes.
void LegionWarWindow::UpdatePaint()
{
    const ZevInitLegionWarResp* war = myLegionWarInfo.get();
    if (war && war->step == ZevLegionWarStep::Prepare && war->registered && !war->matched)
        StartRoutine("RefreshPaint", RefreshPaint(Handle<LegionWarWindow>(*this)));
    else
        StopRoutine("RefreshPaint");
}

void LegionWarWindow::BindRounds()
{
    // Panels are stacked downwards by their own heights: the first sits at 188, the second at 188
    // minus the first one's Height, and so on. A missing panel is skipped and takes up no room, so
    // the heights must be current after ZevBindValue.
    float y = 188;
    for (size_t i = 0; i < rounds.size(); ++i)
    {
        ZevLegionWarRoundProp* panel = rounds[i].Get();
        if (!panel)
            continue;
        panel->ZevBindValue(static_cast<int32_t>(i), myLegionWarInfo, Weak(*this, &LegionWarWindow::OnPhaseRunOut));
        panel->gameObject().transform().SetLocalPosition(Vector3{0, y, 0});
        y -= static_cast<float>(panel->Height);
    }
    std::string title;
    // The first schedule between Register and Fight names the current round. This is a range test,
    // so it depends on the numeric order of the step values. If no round is in progress the title
    // is cleared.
    if (myLegionWarInfo && myLegionWarInfo->schedule)
        for (const Ref<ZevLegionWarSchedule>& s : myLegionWarInfo->schedule->schedules)
            if (s && s->step >= ZevLegionWarStep::Register && s->step <= ZevLegionWarStep::Fight)
            {
                title = kit::LocFormat("legionwar_currentRound", {std::to_string(s->round)});
                break;
            }
    SetText(titleRound, title);
}

// Dereferences myLegionWarInfo unchecked; ZevLoadValue calls it only after its own null test.
// Every member type except DUTY_SOLDIER counts as entitled to register, and missing self info
// counts as not entitled.
void LegionWarWindow::BindRegisterButton()
{
    SetText(mutilFuncitonLbl, kit::Loc("legionwar_register"));
    const bool leader = selfInfo && selfInfo->memberType != ZevMemberType::DUTY_SOLDIER;
    ZevButtonHelper::ZevSetButtonEnabledOrange(mutilBtnObj.Get(), leader && !myLegionWarInfo->registered, true);
}

// Repaints the whole window from the stored answer and sends no request itself, though the
// countdown routines it starts do so when they end. Steps without a case keep the action button
// and team area as they were and refresh only the rounds, the record caption, the lists of a
// visible team area and the top bar.
void LegionWarWindow::ZevLoadValue()
{
    if (!myLegionWarInfo)
        return;
    const ZevInitLegionWarResp& war = *myLegionWarInfo;
    BindRounds();
    SetText(optimizeLbl, kit::Loc("legionwar_warRecord"));
    const bool enemy = HasEnemy();
    switch (war.step)
    {
    case ZevLegionWarStep::Register:
        SetActive(teamObj, false);
        // A positive leaveRegisterTime hands the button to the RegisterShowTime countdown;
        // otherwise the register caption is set straight away.
        if (!war.schedule || war.schedule->leaveRegisterTime <= 0)
            BindRegisterButton();
        else
            StartRoutine("RegisterShowTime", RegisterShowTime(Handle<LegionWarWindow>(*this)));
        // Comes after the branch above so that it replaces the register caption for a legion that
        // has already signed up.
        if (war.registered)
            SetText(mutilFuncitonLbl, kit::Loc("legionwar_registered"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(recordBtnObj.Get(), false, false);
        break;
    case ZevLegionWarStep::Prepare:
        // Team area, action button and record button all depend on registration here; a legion
        // that did not sign up has nothing to prepare. In this step the record button carries the
        // optimize caption, matching the branch in OnWarRecordBtnZevClick.
        SetActive(teamObj, war.registered);
        SetText(mutilFuncitonLbl, kit::Loc("legionwar_setTeam"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(mutilBtnObj.Get(), war.registered, false);
        SetText(optimizeLbl, kit::Loc("optimizeEquip"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(recordBtnObj.Get(), war.registered, false);
        if (war.registered)
            for (size_t lane = 0; lane < laneFx.size(); ++lane)
            {
                UI3DFX* fx = laneFx[lane].Get();
                if (!fx)
                    continue;
                int32_t own = 0;
                // Team positions start at 1 while lanes start at 0, so a team with pos 2 counts
                // for lane index 1. The lane's effect plays from four own teams upwards and stops
                // at three or fewer.
                if (curAllTeamsInfo)
                    for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
                        if (t && t->pos == static_cast<int32_t>(lane) + 1)
                            ++own;
                if (own > 3)
                    fx->Play();
                else
                    fx->Stop();
            }
        break;
    case ZevLegionWarStep::Fight:
        SetActive(teamObj, false);
        // While time remains before the fight, FightShowTime sets the caption and both buttons, so
        // the case ends here without touching them.
        if (war.matched && enemy && war.canFight && war.schedule && war.schedule->leaveFightTime > 0)
        {
            StartRoutine("FightShowTime", FightShowTime(Handle<LegionWarWindow>(*this)));
            break;
        }
        SetText(mutilFuncitonLbl, kit::Loc("leigonwar_fight"));
        // Both buttons need a matched enemy, but attacking also needs canFight while the records
        // need only registration. A registered legion that may not fight can still open the
        // records.
        ZevButtonHelper::ZevSetButtonEnabledOrange(mutilBtnObj.Get(), war.matched && enemy && war.canFight, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(recordBtnObj.Get(), war.matched && enemy && war.registered, false);
        break;
    default:
        break;
    }
    // Runs after the switch because the switch decides whether the area is active. A hidden area
    // skips the work of filling its lists.
    GameObject* area = teamObj.Get();
    if (area && area->activeSelf() && curAllTeamsInfo)
        for (size_t lane = 0; lane < laneLists.size(); ++lane)
            if (ZevUnAssignTeamList* list = laneLists[lane].Get())
            {
                // A new list is built for each lane on every repaint, so a lane without teams
                // receives an empty list and drops its earlier entries.
                auto shown = List<Ref<ZevUnAssignTeamFormation>>::New();
                for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
                    if (t && t->pos == static_cast<int32_t>(lane) + 1)
                        shown.Add(t);
                list->UpdateList(shown, 0, false);
                list->Reposition();
            }
    if (ZevLegionWarTopWindowProp* top = topWindow.Get())
        top->BindValue(myLegionWarInfo);
}

// The stored counters are in milliseconds, hence the factor 1000. Register and Fight times fall
// only during their own step, while leaveTime falls in every step. A counter may end below zero,
// for example 500 minus 1000 gives -500; the test for a positive value then stops it, so readers
// must compare with <= 0 rather than == 0.
void LegionWarWindow::TickTime(double now)
{
    const int64_t e = WholeSeconds(now, timeMark);
    if (e > 0 && myLegionWarInfo && myLegionWarInfo->schedule)
    {
        ZevLegionWarScheduleResp& s = *myLegionWarInfo->schedule;
        if (myLegionWarInfo->step == ZevLegionWarStep::Fight && s.leaveFightTime > 0)
            s.leaveFightTime -= e * 1000;
        if (myLegionWarInfo->step == ZevLegionWarStep::Register && s.leaveRegisterTime > 0)
            s.leaveRegisterTime -= e * 1000;
        if (s.leaveTime > 0)
            s.leaveTime -= e * 1000;
    }
    // The panels receive the value on every call, even when no full second has passed, so a panel
    // bound or a schedule replaced in between is up to date by the next frame. Without a schedule
    // they get 0.
    const int64_t leave = myLegionWarInfo && myLegionWarInfo->schedule ? myLegionWarInfo->schedule->leaveTime : 0;
    for (const Handle<ZevLegionWarRoundProp>& panel : rounds)
        if (ZevLegionWarRoundProp* p = panel.Get())
            p->leaveTime = leave;
}

// The one routine that drives TickTime, and with it all the times the other countdowns read. It
// starts by setting timeMark to now; with the initial 0 the first tick would subtract the clock's
// entire running time from the counters.
Routine LegionWarWindow::RefreshTime(Handle<legionWarZevUIManager> self)
{
    if (!self)
        co_return;
    self->timeMark = Time::realTimeAsDouble();
    while (self)
    {
        self->TickTime(Time::realTimeAsDouble());
        co_await NextFrame();
    }
}

// Shows the time until registration opens and keeps the button disabled meanwhile. It only reads
// leaveRegisterTime, which TickTime lowers, so the one-second wait affects the display and not the
// accuracy.
Routine LegionWarWindow::RegisterShowTime(Handle<legionWarZevUIManager> self)
{
    // The whole chain is tested on each pass because the window can close, or a reply can swap the
    // answer, during the wait.
    while (self && self->myLegionWarInfo && self->myLegionWarInfo->schedule &&
           self->myLegionWarInfo->schedule->leaveRegisterTime > 0)
    {
        const auto parts = ZevLegionWarRoundProp::SplitTime(self->myLegionWarInfo->schedule->leaveRegisterTime);
        SetText(self->mutilFuncitonLbl, parts[0] + ":" + parts[1] + ":" + parts[2]);
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->mutilBtnObj.Get(), false, false);
        co_await WaitRealSeconds(1.0f);
    }
    if (!self || !self->myLegionWarInfo)
        co_return;
    SetText(self->mutilFuncitonLbl, kit::Loc("legionwar_register"));
    const bool leader = self->selfInfo && self->selfInfo->memberType != ZevMemberType::DUTY_SOLDIER;
    // Sets the button from local data at once, then asks the server for the real state; the answer
    // repaints it through ZevLoadValue.
    ZevButtonHelper::ZevSetButtonEnabledOrange(self->mutilBtnObj.Get(), leader && !self->myLegionWarInfo->registered,
                                               false);
    self->ZevRefreshValue();
}

// Works as RegisterShowTime does, but for leaveFightTime, and it also holds the record button
// disabled until the time is up.
Routine LegionWarWindow::FightShowTime(Handle<legionWarZevUIManager> self)
{
    while (self && self->myLegionWarInfo && self->myLegionWarInfo->schedule &&
           self->myLegionWarInfo->schedule->leaveFightTime > 0)
    {
        const auto parts = ZevLegionWarRoundProp::SplitTime(self->myLegionWarInfo->schedule->leaveFightTime);
        SetText(self->mutilFuncitonLbl, parts[0] + ":" + parts[1] + ":" + parts[2]);
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->mutilBtnObj.Get(), false, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->recordBtnObj.Get(), false, false);
        co_await WaitRealSeconds(1.0f);
    }
    if (!self || !self->myLegionWarInfo)
        co_return;
    // Applies the same conditions as the Fight case in ZevLoadValue, which left them out when it
    // started this countdown. The two places have to be changed together.
    const ZevInitLegionWarResp& war = *self->myLegionWarInfo;
    const bool enemy = self->HasEnemy();
    SetText(self->mutilFuncitonLbl, kit::Loc("leigonwar_fight"));
    ZevButtonHelper::ZevSetButtonEnabledOrange(self->mutilBtnObj.Get(), war.matched && enemy && war.canFight, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(self->recordBtnObj.Get(), war.matched && enemy && war.registered, false);
    self->ZevRefreshValue();
}

// Asks for the war state once after refreshPaintTime and ends. The next round of polling starts
// only when the answer reaches UpdatePaint.
Routine LegionWarWindow::RefreshPaint(Handle<legionWarZevUIManager> self)
{
    if (!self)
        co_return;
    self->paintLeft = refreshPaintTime;
    self->paintMark = Time::realTimeAsDouble();
    LogInfo("refresh");
    while (self)
    {
        // Only whole seconds are taken off, so 60000 reaches 0 after 60 of them. Between full
        // seconds WholeSeconds returns 0 and paintLeft does not change.
        self->paintLeft -= WholeSeconds(Time::realTimeAsDouble(), self->paintMark) * 1000;
        if (self->paintLeft <= 0)
        {
            LogInfo("on");
            self->ZevRefreshValue();
            co_return;
        }
        co_await NextFrame();
    }
}

// Without loaded teams no general counts as used.
bool LegionWarWindow::ZevIsUsedWujiang(const Ref<ZevUnAssignTeamFormation>& team, const Text& name) const
{
    if (!curAllTeamsInfo)
        return false;
    return curAllTeamsInfo->InOtherTeam(team.get(), name);
}

// Sends the complete set of formations in the request. Both the team window, by way of
// ChangeTeamAction, and ZevAddFormation end up here.
void LegionWarWindow::ZevChangeFormation(const Ref<ZevLegionWarChangeFormationReq>& request)
{
    if (!request)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevLegionWarChangeFormation(*facade, request, Weak(*this, &LegionWarWindow::OnLegionWarChangeFormationReply));
}

void LegionWarWindow::OnLegionWarChangeFormationReply(const Ref<ZevLegionWarChangeFormationResp>& reply)
{
    if (!reply)
        return;
    // A refusal changes nothing locally; the status number is appended to the text key to pick the
    // message.
    if (reply->status != ZevLegionWarChangeFormationStatus::Success)
    {
        kit::Toast("legionwar_ChangeFormationStatus" + std::to_string(reply->status));
        return;
    }
    if (myLegionWarInfo && myLegionWarInfo->myLegionDetail)
        myLegionWarInfo->myLegionDetail->UpdateLegionDetail(reply->myLegionDetail);
    BindRounds();
    // The new formation replaces three holders: the team manager the lists read, the cache
    // OpenSetTeam passes on, and the stored answer. All three are set before ZevLoadValue so that
    // the repaint and the next window agree.
    curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(reply->allFormation);
    allFormationCache = reply->allFormation;
    if (myLegionWarInfo)
        myLegionWarInfo->allFormation = reply->allFormation;
    ZevLoadValue();
}

// The receiving window reads these parameters by position: formations, legion id as text, lane
// page, change action. Without a cache an empty formation record is passed instead of null.
void LegionWarWindow::OpenSetTeam(int32_t page)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(allFormationCache ? allFormationCache : MakeRef<ZevLegionWarAllFormation>()));
    pars.Add(Variant(std::to_string(legionInfo ? legionInfo->id : 0)));
    pars.Add(Variant(page));
    pars.Add(FunctionPar<void(const Ref<ZevLegionWarChangeFormationReq>&)>(ChangeTeamAction));
    ZevShowWindow(Self(), Text("ui_win_legionWarSetTeam"), pars, false, nullptr);
}

// Carries out what the action button means in the current step: edit teams in Prepare, sign up in
// Register, choose an enemy team in Fight. In any other step it sends nothing.
void LegionWarWindow::CheckFormation()
{
    const int32_t step = Step();
    if (step == ZevLegionWarStep::Prepare)
    {
        OpenSetTeam(ZevLegionWarFormationPos::Up);
        return;
    }
    auto request = MakeRef<ZevLegionWarReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    if (step == ZevLegionWarStep::Register)
    {
        // Entitlement is tested before registration, so an ordinary member always gets the first
        // message, even if the legion is already signed up.
        if (!selfInfo || selfInfo->memberType == ZevMemberType::DUTY_SOLDIER)
        {
            kit::Toast("legionwar_register_1");
            return;
        }
        if (myLegionWarInfo->registered)
        {
            kit::Toast("legionwar_register_3");
            return;
        }
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        zev::ZevLegionWarRegister(*facade, request, Weak(*this, &LegionWarWindow::OnLegionWarRegisterReply));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    if (facade && step == ZevLegionWarStep::Fight)
        zev::ZevLegionWarGetBattleTeam(*facade, request, Weak(*this, &LegionWarWindow::OnLegionWarAllTeamReply));
}

void LegionWarWindow::OnLegionWarRegisterReply(const Ref<ZevLegionWarRegisterResp>& reply)
{
    if (!reply)
        return;
    const int32_t status = reply->status;
    // Only statuses 0 to 3 have a text key; any other value gives an empty text instead of a key
    // that does not exist.
    kit::ToastText(status >= 0 && status <= 3 ? kit::Loc(kit::StatusKey("legionwar_register", status)) : Text(""));
    // Being already registered counts like success. The flag is set on the stored answer without
    // asking again, so a later repaint also keeps the button disabled.
    if (status == ZevLegionWarRegisterStatus::Success || status == ZevLegionWarRegisterStatus::Registered)
    {
        myLegionWarInfo->registered = true;
        ZevButtonHelper::ZevSetButtonEnabledOrange(mutilBtnObj.Get(), false, true);
    }
}

void LegionWarWindow::OnLegionWarAllTeamReply(const Ref<ZevLegionWarAllTeam>& reply)
{
    if (!reply)
        return;
    // Looks for at least one team that is present and not completely dead. An empty list or one
    // with only null entries finds none and is reported as all dead, so the selection window is
    // not opened.
    const bool alive = std::any_of(reply->enemyTeams.begin(), reply->enemyTeams.end(),
                                   [](const Ref<ZevLegionWarTeam>& t) { return t && !t->AllDead(); });
    if (!alive)
    {
        kit::Toast("legionwar_enemyteamalldead");
        return;
    }
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(legionInfo));
    pars.Add(Variant::Shared(reply));
    pars.Add(Variant::Shared(myLegionWarInfo));
    ZevShowWindow(Self(), Text("ui_win_legionwarselect"), pars, false, nullptr);
}

void LegionWarWindow::OnmutilFunctionBtnZevClick(const Variant&)
{
    CheckFormation();
}

// index has to keep its value until the editor saves, because ZevAddFormation receives no lane and
// reads it from there.
void LegionWarWindow::OnAddUpTeamBtnZevClick(const Variant& sender)
{
    index = ZevLegionWarFormationPos::Up;
    OnAddTeamBtnZevClick(sender);
}

void LegionWarWindow::OnAddMiddleTeamBtnZevClick(const Variant& sender)
{
    index = ZevLegionWarFormationPos::Middle;
    OnAddTeamBtnZevClick(sender);
}

void LegionWarWindow::OnAddBottomTeamBtnZevClick(const Variant& sender)
{
    index = ZevLegionWarFormationPos::Down;
    OnAddTeamBtnZevClick(sender);
}

void LegionWarWindow::OnAddTeamBtnZevClick(const Variant&)
{
    List<Text>& others = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    if (curAllTeamsInfo)
        for (const Ref<ZevLegionWarFormation>& f : curAllTeamsInfo->GetFormations())
            for (const Text& id : f->formation->wiseSkillIds)
                others.Add(id);
    // Offers the editor only entries marked isWuJiang that serve in no own team. The null team
    // means that no team is exempt from the check, as the formation being built is new.
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        WhileAlive(*this, [this](const Ref<WuJiangBase>& general)
                   { return general && general->isWuJiang && !ZevIsUsedWujiang(nullptr, general->name); }));
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(MakeRef<ZevFormation>()));
    pars.Add(Variant::Shared(
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &LegionWarWindow::ZevAddFormation))));
    legionwar::AddTeamChecks(pars, Variant::Shared(filter));
    ZevShowWindow(Self(), Text("ui_win_pveformation"), pars, true, nullptr);
}

void LegionWarWindow::ZevAddFormation(const VariantList& objects)
{
    auto entry = MakeRef<ZevLegionWarFormation>();
    // The literals 1 and 2 match the values the add handlers store, Up and Middle; any other index
    // becomes Down.
    entry->pos = index == 1   ? ZevLegionWarFormationPos::Up
                 : index == 2 ? ZevLegionWarFormationPos::Middle
                              : ZevLegionWarFormationPos::Down;
    entry->formation->wuJiangs = challenge::TextsOf(objects.empty() ? Variant() : objects[0]);
    entry->formation->wiseSkillIds = challenge::TextsOf(objects.size() > 1 ? objects[1] : Variant());
    // The team takes the key of its first general as its name, or an empty name if it has no
    // generals.
    entry->formation->name = entry->formation->wuJiangs.Count() > 0 ? entry->formation->wuJiangs[0] : Text("");
    auto request = MakeRef<ZevLegionWarChangeFormationReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    // Generals are checked again on saving. If one already serves elsewhere, the new team is left
    // out and the request holds just the existing ones: with two teams present, a valid third
    // gives three entries and a clashing one gives two.
    const bool used = std::any_of(entry->formation->wuJiangs.begin(), entry->formation->wuJiangs.end(),
                                  [this](const Text& name) { return ZevIsUsedWujiang(nullptr, name); });
    if (!used)
        request->formations.Add(entry);
    // The existing teams go along because the request describes the full line-up, not only the
    // addition.
    if (curAllTeamsInfo)
        for (const Ref<ZevLegionWarFormation>& f : curAllTeamsInfo->GetFormations())
            request->formations.Add(f);
    // The request is sent from the callback of the return, so the reply's repaint concerns this
    // window and not the editor above it.
    ZevReturnBack(Current(gameObject()), 1, WhileAlive(*this, [this, request] { ZevChangeFormation(request); }));
}

void LegionWarWindow::OnDetialZevClick(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (team)
        OpenSetTeam(team->pos);
}

void LegionWarWindow::Optimize()
{
    if (!allFormationCache)
    {
        LogError("缓存为空");
        return;
    }
    // Collects the generals of each own team for the request, and notes whether at least one team
    // has any. Teams that exist but are empty end in the same message as having no teams.
    std::vector<List<Text>> teams;
    bool any = false;
    if (curAllTeamsInfo)
        for (const Ref<ZevLegionWarFormation>& f : curAllTeamsInfo->GetFormations())
        {
            teams.push_back(f->formation->wuJiangs);
            any = any || f->formation->wuJiangs.Count() > 0;
        }
    if (!any)
    {
        kit::Toast("haveNoFormationTips");
        return;
    }
    const ZevHttpWrapper* facade = Facade();
    // A missing player record counts as level 0, and missing system info as an unlock level of 0.
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unLockOptimize : 0;
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("LockOptimize", {std::to_string(level)}));
        return;
    }
    // The confirm action captures the collected teams and a weak reload but not the window itself,
    // so it does not depend on the window still being open. The facade is fetched again on
    // confirmation rather than kept while the dialog is up.
    ZevShowAlertView(
        kit::Loc("tip"), kit::Loc("optimize_tips"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [teams, reload = Weak(*this, &LegionWarWindow::ZevLoadValue)]
        {
            ZevHttpWrapper* api = Facade();
            ZEV_FAIL_NULL(api);
            api->ZevOptimizeFormation(teams, reload, nullptr);
        },
        false);
}

void LegionWarWindow::OnWarRecordBtnZevClick(const Variant&)
{
    // The button has two meanings: during Prepare it offers to optimize the teams after a
    // confirmation, otherwise it fetches the fight records.
    if (Step() == ZevLegionWarStep::Prepare)
    {
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("optimizeLegionTeam"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                         Weak(*this, &LegionWarWindow::Optimize), false);
        return;
    }
    auto request = MakeRef<ZevLegionWarReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevLegionWarFightRecords(*facade, request,
                                  WhileAlive(*this,
                                             [this](const Ref<ZevLegionWarFightRecordResp>& reply)
                                             {
                                                 if (!reply)
                                                     return;
                                                 Pars pars = Pars::New();
                                                 pars.Add(Variant::Shared(reply));
                                                 pars.Add(Variant::Shared(myLegionWarInfo));
                                                 ZevShowWindow(Self(), Text("ui_win_legionWarBattleRecord"), pars,
                                                               false, nullptr);
                                             }));
}

void LegionWarWindow::OnRankBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevLegionWarRank(*facade, Weak(*this, &LegionWarWindow::OnLegionWarRankReply));
}

void LegionWarWindow::OnLegionWarRankReply(const Ref<ZevLegionWarRankResp>& reply)
{
    if (!reply)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(reply));
    pars.Add(Variant::Shared(legionInfo));
    pars.Add(Variant::Shared(myLegionWarInfo));
    ZevShowWindow(Self(), Text("ui_win_LegionWarRank"), pars, false, nullptr);
}

// The view handed back is remembered in ruleObj and passed in on the next click. A null view
// leaves the earlier handle as it is.
void LegionWarWindow::OnruleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::LegionWar,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void LegionWarWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

// Handlers are registered under text names, which the compiler does not compare with the method
// names. Renaming a method therefore leaves its string unchanged, and whatever looks it up by name
// still needs the old spelling.
ZEV_REGISTER_TYPE(legionWarZevUIManager)
    .Base<UIManager>()
    .Handler("OnmutilFunctionBtnZevClick", &legionWarZevUIManager::OnmutilFunctionBtnZevClick)
    .Handler("OnAddUpTeamBtnZevClick", &legionWarZevUIManager::OnAddUpTeamBtnZevClick)
    .Handler("OnAddMiddleTeamBtnZevClick", &legionWarZevUIManager::OnAddMiddleTeamBtnZevClick)
    .Handler("OnAddBottomTeamBtnZevClick", &legionWarZevUIManager::OnAddBottomTeamBtnZevClick)
    .Handler("OnWarRecordBtnZevClick", &legionWarZevUIManager::OnWarRecordBtnZevClick)
    .Handler("OnRankBtnZevClick", &legionWarZevUIManager::OnRankBtnZevClick)
    .Handler("OnruleBtnZevClick", &legionWarZevUIManager::OnruleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &legionWarZevUIManager::OnCloseBtnZevClick);
} // namespace zev
