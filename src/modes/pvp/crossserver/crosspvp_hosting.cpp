// The cross-server automatic fight series: its steps on the main window and on the opponents window. The state is
// the facade's, so that it outlives both windows, which are made anew around every battle.

#include "api/modes/stage_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "generals/formation/zev_formation_ex.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_kit.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_hosting.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace zev
{
namespace
{
using Main = CrossPvpZevUIManager;
using Opp = CrossPvpOppZevUIManager;

using kit::Facade;

// Converts a fight value to a whole number, dropping the fraction: 12.9 gives 12. NaN, infinity,
// zero and negatives give 0.
int64_t Truncated(float value)
{
    if (!std::isfinite(value) || value <= 0)
        return 0;
    // Casting a float outside the int64_t range is undefined in C++, so anything from this bound
    // up is pinned to the largest int64_t instead of being cast.
    constexpr float Max = 9.2233715e18f; // the largest float below 2^63
    return value >= Max ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(value);
}
} // namespace

void Main::OnHostingFightBtnZevClick(const Variant&)
{
    if (!crossPvpInfo || !ZevcheckValidFormation(crossPvpInfo->formations))
        return;
    // With no info yet, an empty one stands in, so the reads below need no null checks.
    const Ref<ZevCrossPvpInfo> info =
        crossPvpInfo->crossPvpInfo ? crossPvpInfo->crossPvpInfo : MakeRef<ZevCrossPvpInfo>();
    Pars pars = Pars::New();
    // The setup window gets its values by position, so the order of these Add calls matters. The
    // step is bound weakly because this window may be gone when it is called.
    pars.Add(Variant::Shared(std::make_shared<Action>(Weak(*this, &Main::OnHostingFight))));
    pars.Add(Variant(info->leaveCount));
    pars.Add(Variant(info->totalCount));
    pars.Add(Variant(info->resetCount));
    pars.Add(Variant::Shared(std::make_shared<List<int32_t>>(info->goldCostList)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(SetupWindow), pars, false, nullptr);
}

void Main::OnHostingFight()
{
    const Ref<ZevCrossPvpInfo> info = crossPvpInfo ? crossPvpInfo->crossPvpInfo : nullptr;
    if (!info)
        return;
    if (info->leaveCount > 0)
    {
        OnFightZevClick(Variant());
        return;
    }
    // The challenge runs as the purchase's completion callback, not right after the call, and only
    // if this window still exists by then.
    DoResetCount(false, WhileAlive(*this, [this] { OnFightZevClick(Variant()); }));
}

// Static and given a handle, because the window can be destroyed during the pause; self is
// therefore tested again after the wait, together with whether the series still runs.
Routine Main::ShowHostingWindow(Handle<Main> self)
{
    const ZevHttpWrapper* facade = Facade();
    if (!self || !facade)
        co_return;
    const bool running = facade->PlayerFields().InHostingFight;
    SetActive(self->stopHostingFightObj, running);
    if (!running)
        co_return;
    co_await WaitSeconds(1.0f);
    if (!self || !pvp::InHostingFight())
        co_return;
    // A due summary ends the stepping and hides the stop button; otherwise the next challenge is
    // started.
    if (self->CheckHostingFightSummary())
        SetActive(self->stopHostingFightObj, false);
    else
        self->OnHostingFight();
}

bool Main::CheckHostingFightSummary()
{
    if (!pvp::HostingSummaryDue())
        return false;
    const Ref<ZevCrossPvpInfo> info = crossPvpInfo ? crossPvpInfo->crossPvpInfo : nullptr;
    Pars pars = Pars::New();
    pars.Add(Variant(curRank ? curRank->text() : std::string()));
    pars.Add(Variant(info && info->pvpInfo ? info->pvpInfo->score : 0));
    UIManager* current = CurrentUIWindow();
    // The summary is opened from the window currently on top, or from this one when there is none.
    ZevShowWindow(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(gameObject()),
                  Text(SummaryWindow), pars, false, nullptr);
    return true;
}

void Main::StopHostingFight()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->PlayerFields().InHostingFight)
        return;
    facade->StopHosting();
    SetActive(stopHostingFightObj, false);
    // Cancels a step still waiting in its one-second pause.
    StopRoutine("ShowHostingWindow");
    // The series state is cleared here only if no summary was opened.
    if (!CheckHostingFightSummary())
        ClearHostingFight(*facade);
}

int64_t Opp::CalculateFight(const List<Ref<ZevFormation>>& formations, const List<Ref<WuJiangBase>>& wuJiangs,
                            bool stored)
{
    int64_t best = 0;
    if (formations.IsNull())
        return best;
    for (const Ref<ZevFormation>& formation : formations)
    {
        if (!formation)
            continue;
        ZevFormationEx team;
        team.formation = formation;
        team.wuJiangs = wuJiangs;
        const int64_t fight = stored ? team.formationBasicFight() : team.formationFight();
        const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(formation->wiseSkillDatas);
        best = std::max(best, Truncated(static_cast<float>(fight) * coefficient));
    }
    return best;
}

// Strictly greater, so an opponent exactly at the limit is accepted: with own 1000 and limit 1.5,
// 1500 passes and 1501 is too strong. A limit of 0 rejects every opponent above 0.
bool Opp::TooStrong(int64_t opponentFight, int64_t ownFight, float limit)
{
    return static_cast<float>(opponentFight) > static_cast<float>(ownFight) * limit;
}

void Opp::DoHostingFight()
{
    // Both maxima must be set before the routine starts, since it compares them. Stopping the old
    // routine first keeps two countdowns from running side by side.
    myMaxFight = CalculateFight(myFormations, myWuJiangs, false);
    oppMaxFight = CalculateFight(oppFormations, oppWuJiangs, true);
    StopRoutine("WaitForFight");
    StartRoutine("WaitForFight", WaitForFight(Handle<Opp>(*this)));
}

Routine Opp::WaitForFight(Handle<Opp> self)
{
    ZevHttpWrapper* facade = Facade();
    if (!self || !facade)
        co_return;
    const Ref<ZevSysInfo> sys = facade->ZevSysInfo();
    // The first look at an opponent waits one second; after a refresh the configured search time
    // applies, or none without system info.
    co_await WaitSeconds(self->inRefresh ? (sys ? sys->searchOppWaitTime : 0.0f) : 1.0f);
    if (!self || !pvp::InHostingFight())
        co_return;
    if (!pvp::CurrentIs(MatchingWindow))
    {
        // This run ends here; the callback starts a new one, which waits and checks everything
        // again with the matching window open.
        pvp::ShowMatching<Opp>(self, MatchingWindow, false,
                               [self](Opp& w)
                               {
                                   w.StopRoutine("WaitForFight");
                                   w.StartRoutine("WaitForFight", WaitForFight(self));
                               });
        co_return;
    }
    // Set before the strength test and cleared only once an opponent is accepted, so the run after
    // a refresh uses the search wait.
    self->inRefresh = true;
    if (facade->PlayerFields().OppConditionSelected &&
        TooStrong(self->oppMaxFight, self->myMaxFight, sys ? sys->searchFightLimit : 0.0f))
    {
        // With no refreshes left the player gets a tip and this run ends without a fight.
        if (facade->PlayerFields().HostingRefreshCount < 1)
            self->ShowTips(kit::Loc("hostingFight_noOppTips"));
        else
            self->OnChangPVPOppBtnZevClick(Variant());
        co_return;
    }
    self->inRefresh = false;
    // Shows 3, 2, 1, 0 for a second each, so the fight starts about four seconds after acceptance.
    for (int32_t second = 3; second >= 0; --second)
    {
        pvp::ShowHostCountdown(second);
        co_await WaitSeconds(1.0f);
        if (!self)
            co_return;
    }
    UIManager* current = CurrentUIWindow();
    auto fight = [self]
    {
        if (Opp* w = self.Get())
            w->OnFightBtnZevClick(Variant());
    };
    // A window lying on top is closed first and the fight passed along as its callback; the lambda
    // looks the window up again because it may be gone by then.
    if (current && current != self.Get())
        current->ZevReturnBack(Handle<GameObject>(current->gameObject()), 1, fight);
    else
        fight();
}

void Opp::StopHostingFight()
{
    // A window without a stop function (a revenge) cannot show the summary: the series ends here.
    pvp::StopSeries(*this, false, [this] { return stopHostingFightAction && stopHostingFightAction(); });
}
} // namespace zev
