// The melee automatic fight series: its steps on the main window. The series state is the facade's, so that it
// outlives the main window, which is made anew after every battle.

#include "api/modes/stage_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "modes/mode_kit.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_hosting.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <memory>

namespace zev
{
namespace
{

using kit::Facade;
} // namespace

// Both powers become floats before the comparison, and the limit itself still passes: own 100 with
// limit 1.5 gives 150, so 150 is accepted and 151 is too strong.
bool melee::TooStrong(int64_t opponentFight, int64_t ownFight, float limit)
{
    return static_cast<float>(opponentFight) > static_cast<float>(ownFight) * limit;
}

void MeleePvpZevUIManager::OnHostingFight()
{
    // Stopping by name first lets a repeated call restart the step; otherwise two steps could
    // count down side by side and each start a battle.
    StopRoutine("WaitForFight");
    StartRoutine("WaitForFight", WaitForFight(Handle<MeleePvpZevUIManager>(*this)));
}

void MeleePvpZevUIManager::OnHostingFightBtnZevClick(const Variant&)
{
    if (!currentMeleePvpInfo)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<Action>(Weak(*this, &MeleePvpZevUIManager::OnHostingFight))));
    pars.Add(Variant(currentMeleePvpInfo->leaveCount + 1));
    pars.Add(Variant(currentMeleePvpInfo->refreshCount));
    pars.Add(Variant(currentMeleePvpInfo->CanRefreshCount));
    // Without the init reply an empty list is sent, so index 4 holds a list either way.
    pars.Add(Variant::Shared(
        std::make_shared<List<int32_t>>(initMeleePvpInfo ? initMeleePvpInfo->sliverCostList : List<int32_t>::New())));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(SetupWindow), pars, true, nullptr);
}

bool MeleePvpZevUIManager::CheckHostingFightSummary()
{
    if (!pvp::HostingSummaryDue())
        return false;
    UIController* controller = UIController::instance();
    UIManager* current = CurrentUIWindow();
    if (!controller)
        return false;
    Pars pars = Pars::New();
    pars.Add(Variant(currentMeleePvpInfo ? currentMeleePvpInfo->rank : 0));
    pars.Add(Variant(currentMeleePvpInfo ? currentMeleePvpInfo->score : 0));
    // The opener is whichever window is current, for example the matching window; this window
    // stands in when there is none.
    controller->ShowWindow(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(gameObject()),
                           Text(SummaryWindow), pars, true, nullptr);
    return true;
}

void MeleePvpZevUIManager::StopHostingFight()
{
    pvp::StopSeries(*this, true, [this] { return CheckHostingFightSummary(); });
}

Routine MeleePvpZevUIManager::HostingRefreshOpp(Handle<MeleePvpZevUIManager> self)
{
    if (!self)
        co_return;
    const bool running = pvp::InHostingFight();
    // Set before the early return, so that a window opened outside a series also hides its stop
    // button.
    SetActive(self->stopHostingFightObj, running);
    if (!running)
        co_return;
    if (self->resultObj && self->resultObj->activeSelf())
        SetActive(self->resultObj, false);
    if (self->gradeUpObj && self->gradeUpObj->activeSelf())
        SetActive(self->gradeUpObj, false);
    self->OnHostingFight();
}

Routine MeleePvpZevUIManager::WaitForFight(Handle<MeleePvpZevUIManager> self)
{
    ZevHttpWrapper* facade = Facade();
    if (!self || !facade)
        co_return;
    // The series ends when no fight remains or a stop was asked for. The summary needs at least
    // one fought battle: 0 left and 2 fought opens it, a stop with 0 fought ends quietly.
    if (facade->PlayerFields().HostingFightCount < 1 || facade->PlayerFields().StopHostingFight)
    {
        SetActive(self->stopHostingFightObj, false);
        if (facade->PlayerFields().HostingHadFightCount > 0)
        {
            Pars pars = Pars::New();
            pars.Add(Variant(self->currentMeleePvpInfo ? self->currentMeleePvpInfo->rank : 0));
            pars.Add(Variant(self->currentMeleePvpInfo ? self->currentMeleePvpInfo->score : 0));
            self->ZevShowWindow(Handle<GameObject>(self->gameObject()), Text(SummaryWindow), pars, true, nullptr);
        }
        co_return;
    }
    // A flag still set means an earlier pass returned at the join, the matching window or the
    // opponent refresh. This pass then waits before it judges the opponent.
    if (self->inRefresh)
    {
        const Ref<ZevSysInfo> sys = facade->ZevSysInfo();
        co_await WaitSeconds(sys ? sys->searchOppWaitTime : 0.0f);
        // The window can be destroyed while the routine is suspended, so the handle is tested
        // again after each wait.
        if (!self)
            co_return;
    }
    self->inRefresh = true;
    const Ref<ZevMeleePvpInfo> state = self->currentMeleePvpInfo;
    // Status 2 is a matched opponent; with any other status the step joins through the button's
    // own handler and ends.
    if (!state || state->status != 2)
    {
        self->OnMatchbtnZevClick(Variant());
        co_return;
    }
    if (!pvp::CurrentIs(MatchingWindow))
    {
        // The callback runs OnHostingFight again, and that pass finds the matching window current
        // and goes on to the judgement.
        pvp::ShowMatching<MeleePvpZevUIManager>(self, MatchingWindow, true,
                                                [](MeleePvpZevUIManager& w) { w.OnHostingFight(); });
        co_return;
    }
    const Ref<ZevSysInfo> sys = facade->ZevSysInfo();
    const Ref<ZevPlayerBaseInfo> opp = self->opponent ? self->opponent->playerBaseInfo : nullptr;
    if (facade->PlayerFields().OppConditionSelected &&
        melee::TooStrong(opp ? opp->GetFight() : 0, state->myFight, sys ? sys->searchFightLimit : 0.0f))
    {
        // Two budgets must both allow a refresh: the series' own count and the state's, such as 1
        // used of 3. If either is spent, the tip is shown instead.
        if (facade->PlayerFields().HostingRefreshCount > 0 && state->refreshCount < state->CanRefreshCount)
            self->ChangeFormation(false);
        else
            self->ShowTips(kit::Loc("hostingFight_noOppTips"));
        co_return;
    }
    self->inRefresh = false;
    if (!state->formation || state->formation->wuJiangs.IsNull() || state->formation->wuJiangs.Count() == 0)
    {
        self->ShowTips(kit::Loc("hostingFight_stopTips1"));
        co_return;
    }
    // Shows 3, 2, 1, 0 with a second after each, so the battle starts four seconds after the first
    // number.
    for (int32_t second = 3; second >= 0; --second)
    {
        pvp::ShowHostCountdown(second);
        co_await WaitSeconds(1.0f);
        if (!self)
            co_return;
    }
    // Read again from the window, because the state may have been replaced during the countdown.
    const Ref<ZevFormation> formation = self->currentMeleePvpInfo ? self->currentMeleePvpInfo->formation : nullptr;
    if (!formation)
        co_return;
    VariantList obj;
    obj.push_back(Variant::Shared(std::make_shared<List<Text>>(formation->wuJiangs)));
    obj.push_back(Variant::Shared(std::make_shared<List<Text>>(formation->wiseSkillIds)));
    obj.push_back(Variant(formation->bossID.str()));
    self->ZevOnFormationFight(obj);
}
} // namespace zev
