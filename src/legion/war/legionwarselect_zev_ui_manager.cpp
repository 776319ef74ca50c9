/*
 * Lets the player pick an enemy team on one of three lanes, set an own team against it and start
 * the battle. ZevLoadValue draws the lanes from allTeam; a click on an enemy cell sets enemyTeam
 * and myTeam, and ZevBindBattleDetail redraws the battle panel from those two. Two routines share
 * the lock times: RefreshTime lowers them once a second, while ShowTime only displays the chosen
 * enemy's. Server replies replace allTeam and go through ZevLoadValue again, or leave the window
 * when the war state no longer fits.
 */
#include "legion/war/legionwarselect_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/vector.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "legion/war/zev_legion_war_top_window_prop.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/requests/legion_war.h"
#include "ui/items/zev_button_helper.h"
#include "ui/scale_manager.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
using LegionWarSelectWindow = legionwarselectZevUIManager;
using namespace legion;

namespace
{
// Read afresh on each call, because callbacks run after windows have changed. The result is null
// when there is no controller or its window handle is empty.
UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

void HideWarLoading()
{
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevHide();
}
} // namespace

void LegionWarSelectWindow::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    const GameObject& root = gameObject();
    for (size_t i = 0; i < 5; ++i)
    {
        enemyWuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, i));
        myWuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, 5 + i));
    }
    battleWindow = ObjectAt(root, 10);
    myTeamList = Ensure<ZevLegionWarTeamList>(ObjectAt(root, 11));
    for (size_t i = 0; i < 3; ++i)
    {
        // The object numbers must match the window template. For i = 2 the three lanes take
        // objects 16, 19 and 22, and the marker is object 30.
        upTeams[i] = Ensure<ZevLegionWarTeamItem>(ObjectAt(root, 14 + i));
        middleTeams[i] = Ensure<ZevLegionWarTeamItem>(ObjectAt(root, 17 + i));
        downTeams[i] = Ensure<ZevLegionWarTeamItem>(ObjectAt(root, 20 + i));
        allDeadObjs[i] = ObjectAt(root, 28 + i);
    }
    mapObj = ObjectAt(root, 23);
    myTeamObj = ObjectAt(root, 24);
    tiaoZhanBtn = ObjectAt(root, 25);
    topWindow = Ensure<ZevLegionWarTopWindowProp>(ObjectAt(root, 26));
    mapScrollView = ObjectAt(root, 27);
    myFightLbl = LabelAt(root, 0);
    enemyFightLbl = LabelAt(root, 1);
    posTitleLbl = LabelAt(root, 2);
    timeLbl = LabelAt(root, 3);
    // The list reports a chosen row through ZevClickMyTeam, bound weakly so that the list does not
    // keep this window alive.
    if (ZevLegionWarTeamList* list = myTeamList.Get())
        list->SetOnDetailZevClick(Weak(*this, &LegionWarSelectWindow::ZevClickMyTeam));
}

void LegionWarSelectWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    legionInfo = count > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    allTeam = count > 1 ? pars[1].AsShared<ZevLegionWarAllTeam>() : nullptr;
    legionWarResp = count > 2 ? pars[2].AsShared<ZevInitLegionWarResp>() : nullptr;
    // Missing parameters become empty objects, so the lanes are simply drawn empty instead of each
    // reader having to cope with a failed opening.
    if (!legionInfo)
        legionInfo = MakeRef<ZevLegionInfo>();
    if (!allTeam)
        allTeam = MakeRef<ZevLegionWarAllTeam>();
    if (!legionWarResp)
        legionWarResp = MakeRef<ZevInitLegionWarResp>();
    // The lane is shared static state that ZevClickEnemyTeam overwrites, so each opening sets it
    // back before anything reads it.
    LegionWarSelectStatics::pos = 2;
    kit::CacheThenBind(*this, {"ui_item_legionwarteam"}, &LegionWarSelectWindow::ZevLoadValue, std::move(onFinished));
}

void LegionWarSelectWindow::ZevDoShowUI()
{
    WiseSkillDisplayZevUIManager::ZevDoShowUI();
    GameObject* view = mapScrollView.Get();
    ui::Panel* panel = view ? view->GetComponent<ui::Panel>() : nullptr;
    const ScaleManager* scale = ScaleManager::instance();
    // The scale is a divisor below, so zero or a negative value leaves the panel's clipping as it
    // is.
    if (!panel || !scale || scale->Scale() <= 0)
        return;
    panel->clipCenter = Vector2{0, 0};
    // The 1280 by 720 design area is converted to panel units. With both rates at 1 and a scale of
    // 0.5 the clip becomes 2560 by 1440.
    panel->clipSize = Vector2{1280 * scale->XRate() / scale->Scale(), 720 * scale->YRate() / scale->Scale()};
}

void LegionWarSelectWindow::ZevDoEnable()
{
    StartRoutine("RefreshTime", RefreshTime(Handle<LegionWarSelectWindow>(*this)));
}

void LegionWarSelectWindow::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    StopRoutine("RefreshTime");
}

void LegionWarSelectWindow::ZevDoAfterEnable()
{
    // A click on the background takes the same way out as the close button, and does nothing once
    // this window is gone.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void LegionWarSelectWindow::ZevLoadValue()
{
    if (ZevLegionWarTopWindowProp* top = topWindow.Get())
        top->BindValue(legionWarResp);
    ZevBindEnemyTeam(upTeams, ZevLegionWarFormationPos::Up);
    ZevBindEnemyTeam(middleTeams, ZevLegionWarFormationPos::Middle);
    ZevBindEnemyTeam(downTeams, ZevLegionWarFormationPos::Down);
}

void LegionWarSelectWindow::ZevBindEnemyTeam(const std::array<Handle<ZevLegionWarTeamItem>, 3>& cells, int32_t lane)
{
    // Dead teams are dropped before cells are handed out, so the living ones close up in list
    // order. Of five teams with the first two dead, the last three fill cells 0 to 2; a fourth
    // living team would have no cell.
    std::vector<Ref<ZevLegionWarTeam>> candidates;
    if (allTeam)
        for (const Ref<ZevLegionWarTeam>& t : allTeam->enemyTeams)
            if (t && t->pos == lane && !t->AllDead())
                candidates.push_back(t);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        ZevLegionWarTeamItem* cell = cells[i].Get();
        if (!cell)
            continue;
        // Cells are reused on every redraw, so one without a candidate must be hidden or it would
        // go on showing a team from the last draw.
        cell->gameObject().SetActive(i < candidates.size());
        if (i < candidates.size())
            cell->ZevBindValue(candidates[i], Weak(*this, &LegionWarSelectWindow::ZevClickEnemyTeam));
    }
    const Ref<ZevLegionWarLegionDetail> mine = legionWarResp ? legionWarResp->myLegionDetail : nullptr;
    Ref<ZevLegionWarPosDetail> detail;
    if (mine)
        for (const Ref<ZevLegionWarPosDetail>& p : mine->posDetails)
            if (p && p->pos == lane)
            {
                detail = p;
                break;
            }
    // Lanes 1 to 3 map to markers 0 to 2. Lane 0 would give -1, which turns into a huge unsigned
    // number and fails the range check below.
    const size_t marker = static_cast<size_t>(lane - 1);
    // An empty candidate list alone is not enough, since a lane that never had a team looks the
    // same. The marker also needs at least one attack counted for the own legion on this lane.
    if (marker < allDeadObjs.size())
        SetActive(allDeadObjs[marker], detail && detail->totalAttackCount >= 1 && candidates.empty());
}

List<Ref<ZevLegionWarTeam>> LegionWarSelectWindow::MyLaneTeams(int32_t lane) const
{
    // Null entries are filtered out here, which is what lets the comparison below dereference both
    // sides unchecked. Sorting works on this copy, so the order in allTeam stays untouched.
    std::vector<Ref<ZevLegionWarTeam>> own;
    if (allTeam)
        for (const Ref<ZevLegionWarTeam>& t : allTeam->myTeams)
            if (t && t->pos == lane)
                own.push_back(t);
    // Teams with 300 (dead), 200 and 500 (both living) come out as 500, 200, 300. The stable sort
    // keeps teams of equal state and strength in their list order, so rows do not jump between
    // redraws.
    std::stable_sort(own.begin(), own.end(),
                     [](const Ref<ZevLegionWarTeam>& a, const Ref<ZevLegionWarTeam>& b)
                     {
                         if (a->AllDead() != b->AllDead())
                             return !a->AllDead();
                         return a->Fight() > b->Fight();
                     });
    auto out = List<Ref<ZevLegionWarTeam>>::New();
    for (const Ref<ZevLegionWarTeam>& t : own)
        out.Add(t);
    return out;
}

void LegionWarSelectWindow::ZevClickEnemyTeam(const Ref<ZevLegionWarTeam>& team)
{
    if (!team)
        return;
    // The lane and the enemy must be stored before ZevBindBattleDetail runs, as it takes the title
    // from the shared lane and everything about the opponent from enemyTeam.
    LegionWarSelectStatics::pos = team->pos;
    enemyTeam = team;
    SetActive(battleWindow, true);
    const List<Ref<ZevLegionWarTeam>> own = MyLaneTeams(team->pos);
    if (ZevLegionWarTeamList* list = myTeamList.Get())
    {
        list->UpdateList(own, 0, false);
        list->Reposition();
    }
    // The list is sorted, so the first entry is the strongest living team. It is a dead one only
    // when the whole lane is dead, and then UpdateAttackButton keeps the attack disabled. With no
    // team at all the former choice is cleared, since it belongs to another lane or an older list.
    if (own.Count() == 0)
        myTeam = nullptr;
    else
    {
        myTeam = own[0];
        if (ZevLegionWarTeamList* list = myTeamList.Get())
            list->SetZevCheckedValue(myTeam);
    }
    ZevBindBattleDetail();
}

void LegionWarSelectWindow::ZevClickMyTeam(const Ref<ZevLegionWarTeam>& team)
{
    // A click on a dead team is ignored and the earlier choice stays checked.
    if (!team || team->AllDead())
        return;
    myTeam = team;
    if (ZevLegionWarTeamList* list = myTeamList.Get())
        list->SetZevCheckedValue(team);
    ZevBindBattleDetail();
}

void LegionWarSelectWindow::UpdateAttackButton()
{
    // Called again by ShowTime on each pass, because a locked enemy can become selectable while
    // the panel is open.
    const bool ready = myTeam && !myTeam->AllDead() && enemyTeam && enemyTeam->CanSelect();
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaoZhanBtn.Get(), ready, true);
}

// Redraws the whole battle panel from myTeam, enemyTeam and the shared lane. Either team may be
// null, so each part has a branch for its absence.
void LegionWarSelectWindow::ZevBindBattleDetail()
{
    SetText(posTitleLbl, kit::Loc("legionwar_pos_" + std::to_string(LegionWarSelectStatics::pos)));
    if (myTeam)
    {
        SetActive(myTeamObj, true);
        for (size_t i = 0; i < myWuJiangs.size(); ++i)
            if (ZevLegionWarBattleWuJiangProp* cell = myWuJiangs[i].Get())
            {
                // Up to five generals are shown; the cells past a short team are emptied.
                const bool has = i < myTeam->wuJiangs.Count();
                cell->gameObject().SetActive(true);
                cell->BindValue(has ? myTeam->wuJiangs[i] : nullptr, has);
            }
        SetText(myFightLbl, std::to_string(myTeam->Fight()));
        UpdateAttackButton();
        // Only a living enemy that cannot be selected needs a countdown; in the other cases the
        // label is emptied at once.
        if (!enemyTeam || enemyTeam->AllDead() || enemyTeam->CanSelect())
            SetText(timeLbl, "");
        else
            StartRoutine("ShowTime", ShowTime(Handle<LegionWarSelectWindow>(*this)));
    }
    else
    {
        SetActive(myTeamObj, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(tiaoZhanBtn.Get(), false, false);
        // Without an own team the countdown has to stop before the label is cleared, or its next
        // pass would write the text back.
        StopRoutine("ShowTime");
        SetText(timeLbl, "");
    }
    // The enemy line-up is revealed only if the team's showWuJiang is set. Otherwise generals,
    // strength, skills and boss are all replaced by blanks or question marks below, so any new
    // enemy detail added here must respect this flag too.
    const bool show = enemyTeam && enemyTeam->showWuJiang;
    for (size_t i = 0; i < enemyWuJiangs.size(); ++i)
        if (ZevLegionWarBattleWuJiangProp* cell = enemyWuJiangs[i].Get())
        {
            const bool has = show && i < enemyTeam->wuJiangs.Count();
            cell->BindValue(has ? enemyTeam->wuJiangs[i] : nullptr, has);
        }
    SetText(enemyFightLbl, show ? std::to_string(enemyTeam->Fight()) : std::string("???"));
    if (myTeam)
    {
        ZevInitWiseSkillData(myTeam->wiseskillDatas,
                             show ? enemyTeam->wiseskillDatas : List<Ref<ZevWiseSkillData>>::New(),
                             ZevWiseskillDesPanelOffset::LegionWar);
        InitBossItemInfo(myTeam->bossID, show ? enemyTeam->bossID : Text(""));
    }
}

// 125000 ms gives 02:05 and 999 ms gives 00:00, as part seconds are cut off. Minutes are not
// folded into hours, so 6000000 ms gives 100:00.
std::string LegionWarSelectWindow::LockText(int64_t ms)
{
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Works from elapsed time rather than counting calls, so late or uneven passes do not make the
// locks drift.
void LegionWarSelectWindow::TickTime(double now)
{
    const auto elapsed = static_cast<int64_t>(std::floor(now - timeMark));
    if (elapsed < 1)
        return;
    // The mark advances by whole seconds only and the rest carries over. With a mark of 10.0 and
    // now at 12.7, two seconds are taken off, the mark becomes 12.0 and the 0.7 counts next time.
    // It moves even without a team list, so a list arriving later is not charged for time before
    // it.
    timeMark += static_cast<double>(elapsed);
    if (!allTeam)
        return;
    for (const Ref<ZevLegionWarTeam>& t : allTeam->enemyTeams)
        if (t && !t->AllDead() && t->leaveFightTime > 0)
            t->leaveFightTime -= elapsed * 1000;
}

Routine LegionWarSelectWindow::RefreshTime(Handle<legionwarselectZevUIManager> self)
{
    if (!self)
        co_return;
    // The mark must be set before the first tick; starting from 0, that tick would take the entire
    // clock reading off every lock.
    self->timeMark = Time::realTimeAsDouble();
    // The window can be destroyed during the wait, so the handle is tested again after each one
    // before anything is touched.
    while (self)
    {
        self->TickTime(Time::realTimeAsDouble());
        co_await WaitRealSeconds(1.0f);
    }
}

Routine LegionWarSelectWindow::ShowTime(Handle<legionwarselectZevUIManager> self)
{
    // enemyTeam is read anew on each pass, so a running countdown follows a newly chosen enemy.
    // The time itself is lowered in TickTime, and without RefreshTime running this loop would not
    // end by itself.
    while (self && self->enemyTeam && self->enemyTeam->leaveFightTime > 0)
    {
        SetPlayerText(self->timeLbl,
                      kit::LocFormat("legionwar_leavefighttime", {self->enemyTeam->attackNickName.str(),
                                                                  LockText(self->enemyTeam->leaveFightTime)}));
        self->UpdateAttackButton();
        co_await WaitRealSeconds(1.0f);
    }
    if (!self)
        co_return;
    SetText(self->timeLbl, "");
    // The lock has run out or the enemy is gone, so the button is worked out once more; otherwise
    // it would keep the state of the last locked pass.
    self->UpdateAttackButton();
}

// Built from the current choice each time: once for the server and again for the battle window's
// parameters. Absent parts get neutral values, so it can be called with no team chosen.
Ref<ZevStartLegionWarReq> LegionWarSelectWindow::ZevgetStartLegionWarReq() const
{
    auto request = MakeRef<ZevStartLegionWarReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    request->myFormationName = myTeam ? myTeam->formationName : Text("");
    request->enemyPlayerId = enemyTeam ? enemyTeam->playerId : Text("");
    request->enemyFormationName = enemyTeam ? enemyTeam->formationName : Text("");
    return request;
}

void LegionWarSelectWindow::OnTiaoZhanZevClick(const Variant&)
{
    if (!myTeam || !enemyTeam)
        return;
    // The dead and locked cases are answered here with the same status messages the server's
    // refusal would use, which spares a request.
    if (myTeam->AllDead())
    {
        kit::Toast("legionwar_startLegionWarStatus" + std::to_string(ZevStartLegionWarStatus::AllDead));
        return;
    }
    if (!enemyTeam->CanSelect())
    {
        kit::Toast("legionwar_startLegionWarStatus" + std::to_string(ZevStartLegionWarStatus::Locked));
        return;
    }
    // Closing the panel also ends the countdown, but leaves myTeam and enemyTeam set, since the
    // request and the reply handler below still read them.
    CloseBattleWindow();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevStartLegionWar(
        *facade, ZevgetStartLegionWarReq(),
        WhileAlive(*this,
                   [this](const Ref<ZevStartLegionWarResp>& reply)
                   {
                       if (!reply)
                           return;
                       // This status ends the stay in the window instead of showing a message, and
                       // Leave refreshes the war window if that is what comes up.
                       if (reply->status == ZevStartLegionWarStatus::WrongDate)
                       {
                           Leave();
                           return;
                       }
                       if (reply->status != ZevStartLegionWarStatus::Success)
                       {
                           kit::Toast("legionwar_startLegionWarStatus" + std::to_string(reply->status));
                           // A refusal may bring a newer team list. The lanes are redrawn either
                           // way, after the list is taken over.
                           if (reply->allTeam)
                               allTeam = reply->allTeam;
                           ZevLoadValue();
                           return;
                       }
                       Pars pars = Pars::New();
                       // The battle window gets its parameters by position: level data, enemy
                       // player id, nickname, head texture, then the request. The order must match
                       // what that window reads.
                       pars.Add(Variant::Shared(reply->levelInfo));
                       pars.Add(Variant(enemyTeam->playerId.str()));
                       pars.Add(Variant(enemyTeam->nickName.str()));
                       pars.Add(Variant(enemyTeam->headTexture.str()));
                       pars.Add(Variant::Shared(ZevgetStartLegionWarReq()));
                       // The launch may run later, from the loading screen. If this window is gone
                       // by then, the second function hides that screen, which would otherwise
                       // stay up with no battle behind it.
                       auto launch = WhileAliveOr(
                           *this,
                           [this, pars]
                           {
                               UIManager* current = CurrentWindow();
                               ZevShowWindowWithOthersHide(
                                   Handle<GameObject>(current ? current->gameObject() : gameObject()),
                                   Text("ui_win_BattleTemp"), pars, true, nullptr);
                           },
                           [] { HideWarLoading(); });
                       // Without a loading screen the battle window opens straight away.
                       if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                           loading->ZevResetShow(std::move(launch));
                       else
                           launch();
                   }));
}

void LegionWarSelectWindow::ZevReloadValue()
{
    auto request = MakeRef<ZevLegionWarReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevRefreshLegionDetail(*facade, request, Weak(*this, &LegionWarSelectWindow::OnRefreshLegionDetailReply));
}

void LegionWarSelectWindow::OnRefreshLegionDetailReply(const Ref<ZevRefreshLegionDetailResp>& reply)
{
    if (!reply)
        return;
    // A reply without teams leaves nothing to choose from, so the window closes rather than
    // drawing empty lanes.
    if (!reply->allTeam)
    {
        Leave();
        return;
    }
    allTeam = reply->allTeam;
    if (legionWarResp)
    {
        // The details are updated in place and only where both sides have one, so a partial reply
        // keeps the old values. This has to precede ZevLoadValue, which reads the attack counts
        // for the all-dead markers and feeds the top bar.
        if (legionWarResp->myLegionDetail && reply->myLegionDetail)
            legionWarResp->myLegionDetail->UpdateLegionDetail(reply->myLegionDetail);
        if (legionWarResp->enemyLegionDetail && reply->enemyLegionDetail)
            legionWarResp->enemyLegionDetail->UpdateLegionDetail(reply->enemyLegionDetail);
    }
    ZevLoadValue();
}

void LegionWarSelectWindow::OnSituationBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(legionInfo));
    ZevShowWindow(Self(), Text("ui_win_legionWarSituation"), pars, false, nullptr);
}

void LegionWarSelectWindow::CloseBattleWindow()
{
    SetActive(battleWindow, false);
    // The countdown is of use only while the panel is open; the next ZevBindBattleDetail starts it
    // again if needed.
    StopRoutine("ShowTime");
}

void LegionWarSelectWindow::OnBattleWindowCloseZevClick(const Variant&)
{
    CloseBattleWindow();
}

void LegionWarSelectWindow::OnShadowZevClick(const Variant&)
{
    CloseBattleWindow();
}

void LegionWarSelectWindow::Leave()
{
    // The callback looks for the window that is current when it runs and refreshes it only if it
    // is the war window, so returning to some other window is harmless.
    ZevReturnBack(Self(),
                  []
                  {
                      if (auto* war = dynamic_cast<legionWarZevUIManager*>(CurrentWindow()))
                          war->ZevRefreshValue();
                  });
}

void LegionWarSelectWindow::OnCloseBtnZevClick(const Variant&)
{
    Leave();
}

namespace legionwar
{
void ReloadIfSelect(UIManager& current)
{
    // The cast is the type test: it yields null for any other window, and callers need not check
    // first.
    if (auto* select = dynamic_cast<legionwarselectZevUIManager*>(&current))
        select->ZevReloadValue();
}
} // namespace legionwar
// Handlers are registered under text names, so a renamed method needs its string here kept in step
// with whatever refers to it.
ZEV_REGISTER_TYPE(legionwarselectZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnTiaoZhanZevClick", &legionwarselectZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnSituationBtnZevClick", &legionwarselectZevUIManager::OnSituationBtnZevClick)
    .Handler("OnBattleWindowCloseZevClick", &legionwarselectZevUIManager::OnBattleWindowCloseZevClick)
    .Handler("OnShadowZevClick", &legionwarselectZevUIManager::OnShadowZevClick)
    .Handler("OnCloseBtnZevClick", &legionwarselectZevUIManager::OnCloseBtnZevClick);

// Initialising this constant is what registers the shared lane, so it happens at program start and
// not when a window opens.
const bool LegionWarSelectStatics::resetWithEngine = ResetWithEngine<LegionWarSelectStatics>("LegionWarSelectStatics");
} // namespace zev
