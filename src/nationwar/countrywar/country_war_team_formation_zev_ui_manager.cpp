/*
 * Runs the window of the player's war teams. Showing it takes the team list from CountryWarHelper,
 * loads the row template, binds the rows and only then subscribes to the message that refreshes
 * the countdowns; hiding it unsubscribes. Row clicks lead either to the formation editor or to a
 * paid revive. An edit starts in ChangeFormation, which remembers the team, and ends in
 * CheckFormation, which sends the request for that team once the editor has closed. Replies are
 * handed to CountryWarHelper rather than written to the rows here.
 */
#include "nationwar/countrywar/country_war_team_formation_zev_ui_manager.h"

#include "api/nationwar/country_war_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_reads.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/country_war_team_formation_list.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>

namespace zev
{
using namespace situation;

namespace
{
using CountryWarTeamFormationWindow = CountryWarTeamFormationZevUIManager;

// An absent team or formation gives an empty name, so callers can compare or send names without
// testing first.
Text NameOf(const Ref<CountryWarFormation>& team)
{
    return team && team->formation ? team->formation->name : Text("");
}

// An index past the end gives an empty list, so a result without skills still makes a valid
// request.
List<Text> TextsAt(const VariantList& values, size_t i)
{
    auto texts = List<Text>::New();
    if (i < values.size())
        for (const Variant& v : values[i].AsList())
            texts.Add(Text(v.AsString()));
    return texts;
}
} // namespace

void CountryWarTeamFormationWindow::ZevInitOther()
{
    m_FormationList = Ensure<CountryWarTeamFormationList>(ObjectAt(gameObject(), 0));
    if (CountryWarTeamFormationList* list = m_FormationList.Get())
    {
        // The callbacks hold the window weakly, so a click arriving after its end does not reach a
        // dead object.
        list->SetOnDetailZevClick(Weak(*this, &CountryWarTeamFormationWindow::OnFormationDetailClick));
        list->SetOnBtnZevClick(Weak(*this, &CountryWarTeamFormationWindow::OnFormationBtnClick));
    }
}

void CountryWarTeamFormationWindow::ZevDeActive()
{
    CountryWarUpdateBaseUIManager::ZevDeActive();
    // The action is built anew, so it has to name the same object and method as the one subscribed
    // in ZevDoInitShow.
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_CountryWarUpdateForSeconds,
                         MsgAction(*this, &CountryWarTeamFormationWindow::RefreshReviveTime));
}

void CountryWarTeamFormationWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// The work sits in a callback because the rows need their template loaded. It keeps copies of the
// parameters, since it may run after this call has returned, and is dropped if the window has gone
// by then.
void CountryWarTeamFormationWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    m_MyFormations = CountryWarHelper::CountryWarFormationList();
    auto loaded = WhileAlive(*this,
                             [this, pars, onFinished = std::move(onFinished)]()
                             {
                                 BindValue();
                                 // The base gets no callback, so that onFinished runs once, after
                                 // the rows are bound and the refresh is subscribed.
                                 CountryWarUpdateBaseUIManager::ZevDoInitShow(pars, nullptr);
                                 if (auto* bus = MsgCenter::instance())
                                     bus->Subscribe(
                                         MsgDef::Notify_CountryWarUpdateForSeconds,
                                         MsgAction(*this, &CountryWarTeamFormationWindow::RefreshReviveTime));
                                 if (onFinished)
                                     onFinished();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_CountryWarTeamFormation"});
    else
        loaded();
}

void CountryWarTeamFormationWindow::BindValue()
{
    if (CountryWarTeamFormationList* list = m_FormationList.Get())
    {
        list->UpdateList(m_MyFormations, 0, false);
        // Follows the update because the layout depends on the rows that now exist.
        list->Reposition();
    }
}

// Passes one changed team to the list instead of binding the whole window again. A disabled window
// ignores it, as the next show fetches the teams afresh.
void CountryWarTeamFormationWindow::UpdateFormation(const Ref<CountryWarFormation>& formation)
{
    if (!CheckEnabled() || !formation)
        return;
    if (CountryWarTeamFormationList* list = m_FormationList.Get())
        list->ZevUpdateValue(formation);
}

void CountryWarTeamFormationWindow::RefreshReviveTime(const Variant&)
{
    if (!CheckEnabled())
        return;
    if (CountryWarTeamFormationList* list = m_FormationList.Get())
        list->RefreshReliveTime();
}

void CountryWarTeamFormationWindow::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Goes by the city alone: a fallen team there is edited through its row, while its button offers
// the revive.
void CountryWarTeamFormationWindow::OnFormationDetailClick(const Ref<CountryWarFormation>& team)
{
    if (team && InStartCity(*team))
        ChangeFormation(team);
}

void CountryWarTeamFormationWindow::OnFormationBtnClick(const Ref<CountryWarFormation>& team)
{
    if (!team || !InStartCity(*team))
        return;
    // Only status 2 leads to the revive; in the start city the other statuses open the editor.
    if (team->status != 2)
    {
        ChangeFormation(team);
        return;
    }
    // Copied here so that the price shown in the alert is also the one checked on confirmation,
    // even if the static value changes while the alert is open.
    const int32_t price = CountryWarZevUIManager::m_ReviveCostGold;
    ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("countryWar_speedUpReviveTips"), price, kit::Loc("cancel"),
                             nullptr, kit::Loc("sure"),
                             WhileAliveOr(
                                 *this,
                                 [this, team, price]
                                 {
                                     ZevTopWindowContent* top = ZevTopWindowContent::instance();
                                     if (top && !top->CheckGold(price))
                                         return;
                                     SendFastRevive(team);
                                 },
                                 [price]
                                 {
                                     ZevTopWindowContent* top = ZevTopWindowContent::instance();
                                     if (top && !top->CheckGold(price))
                                         return;
                                 }),
                             false, Text("ui_com_yuanbao"));
}

void CountryWarTeamFormationWindow::SendFastRevive(const Ref<CountryWarFormation>& team)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<CountryWarFastReviveReq>();
    req->formationName = NameOf(team);
    // The reply handler captures nothing of the window, so the revived team is merged even if the
    // window was closed in the meantime.
    CountryWarFastRevive(
        *facade, req,
        [](const Ref<CountryWarFastReviveResp>& reply)
        {
            if (!reply)
                return;
            // Merged before the status is looked at, so the toast appears over rows that already
            // have the new state.
            CountryWarHelper::UpdateFormation(reply->formation);
            if (reply->status != 0)
                kit::Toast("countryWar_reviveResultTips" + std::to_string(reply->status));
        },
        nullptr);
}

// Refuses only a mix of set and empty names: a, empty, c fails, while five empty names pass
// because they clear the team. An empty list passes too, as neither test finds anything.
bool CountryWarTeamFormationWindow::CompleteTeam(const List<Text>& names)
{
    const bool anyEmpty = std::any_of(names.begin(), names.end(), [](const Text& n) { return n.IsNullOrEmpty(); });
    const bool anySet = std::any_of(names.begin(), names.end(), [](const Text& n) { return !n.IsNullOrEmpty(); });
    if (anyEmpty && anySet)
    {
        kit::Toast("countryWar_wuJiangNotEnoungh");
        return false;
    }
    return true;
}

void CountryWarTeamFormationWindow::ChangeFormation(const Ref<CountryWarFormation>& team)
{
    if (!team || !team->formation)
        return;
    // CheckFormation gets only names and skills back from the editor, so the team they belong to
    // is kept here.
    m_CurChangeFormation = team;
    // Taken by reference, so the ids added below land in the list that the formation window class
    // exposes and not in a copy.
    List<Text>& otherSkills = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    auto others = List<Ref<ZevFormation>>::New();
    for (const Ref<CountryWarFormation>& other : m_MyFormations)
    {
        // Teams are told apart by name, not by pointer, so a different record of the same team is
        // skipped as well. Editing 1 among 0, 1 and 2 leaves 0 and 2 as the others.
        if (!other || !other->formation || NameOf(other) == NameOf(team))
            continue;
        others.Add(other->formation);
        if (other->formation->wiseSkillIds)
            for (const Text& id : other->formation->wiseSkillIds)
                otherSkills.Add(id);
    }
    // Keeps a general who already serves in another team out of the choice, so nobody is fielded
    // twice. The list is captured by value because the editor calls this after the method has
    // returned.
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        [others](const Ref<WuJiangBase>& general)
        {
            if (!general)
                return false;
            for (const Ref<ZevFormation>& f : others)
                if (f->IsBattled(general->name.str()))
                    return false;
            return general->isWuJiang;
        });
    auto check =
        std::make_shared<pveformationZevUIManager::FormationCheck>(&CountryWarTeamFormationWindow::CompleteTeam);
    // The editor receives these by position, so their order and number matter.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(team->formation));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &CountryWarTeamFormationWindow::CheckFormation))));
    pars.Add(Variant(kit::Loc("sure")));
    pars.Add(Variant::Shared(filter));
    pars.Add(Variant::Shared(check));
    // An empty value that keeps the two flags after it in their places.
    pars.Add(Variant());
    pars.Add(Variant(true));
    pars.Add(Variant(true));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Takes the editor's result, general names first and skill ids second, and packs the request
// before leaving the editor. The names are not checked again here; the editor was given
// CompleteTeam for that.
void CountryWarTeamFormationWindow::CheckFormation(const VariantList& values)
{
    auto req = MakeRef<ZevChangeFormationReq>();
    req->formationName = NameOf(m_CurChangeFormation);
    req->wuJiangs = TextsAt(values, 0);
    req->wiseSkillIds = TextsAt(values, 1);
    // The beast is not part of the editor's result; the same main one is sent whichever team is
    // edited.
    req->bossID = MainBossId();
    UIController* controller = UIController::instance();
    UIManager* top = controller ? controller->uiManager.Get() : nullptr;
    // Captures only the finished request, so sending does not depend on this window still being
    // there.
    auto send = [req]
    {
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        ZevCountryWarChangeFormation(
            *facade, req,
            [](const Ref<CountryWarChangeFormationResp>& reply)
            {
                if (!reply)
                    return;
                // Unlike the revive reply, this one is merged only on success; a refusal leaves
                // the team as it was and shows its reason.
                if (reply->status == 0)
                    CountryWarHelper::UpdateFormation(reply->formation);
                else
                    kit::Toast("countryWar_changeFormationStatus" + std::to_string(reply->status));
            },
            nullptr);
    };
    // Passed as the return's callback, so the request goes out after the top window has closed and
    // the reply finds the team window in front.
    if (top)
        top->ZevReturnBack(Handle<GameObject>(top->gameObject()), send);
    else
        send();
}

void CountryWarTeamFormationWindow::OnOptimizeBtnZevClick(const Variant&)
{
    // Also true when there are no teams at all, so that case ends in the same toast.
    const bool allEmpty = std::all_of(m_MyFormations.begin(), m_MyFormations.end(),
                                      [](const Ref<CountryWarFormation>& t)
                                      { return !t || !t->formation || t->formation->wuJiangs.IsNullOrEmpty(); });
    if (allEmpty)
    {
        kit::Toast("haveNoFormationTips");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Missing system info counts as unlock level 0 and missing player info as level 0. With an
    // unlock level of 30, level 29 is refused and level 30 goes on.
    const int32_t unlock = facade->ZevSysInfo() ? facade->ZevSysInfo()->unLockOptimize : 0;
    const int32_t level = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("LockOptimize", {FormatArg(unlock)}));
        return;
    }
    ZevShowAlertView(kit::Loc("tip"), kit::Loc("optimize_tips"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this]()
                                {
                                    // Fetched again because the player may confirm long after the
                                    // click.
                                    ZevHttpWrapper* f = kit::Facade();
                                    ZEV_FAIL_NULL(f);
                                    std::vector<List<Text>> teams;
                                    // A team without a formation still adds an empty list, so
                                    // positions in the request match those in m_MyFormations.
                                    for (const Ref<CountryWarFormation>& t : m_MyFormations)
                                        teams.push_back(t && t->formation ? t->formation->wuJiangs : List<Text>::New());
                                    f->ZevOptimizeFormation(
                                        teams, [] { CountryWarHelper::UpdateAllFormation(); }, nullptr);
                                }),
                     false);
}

// Only the window's own two buttons are registered by name; row clicks arrive through the list
// callbacks set in ZevInitOther.
ZEV_REGISTER_TYPE(CountryWarTeamFormationZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarTeamFormationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &CountryWarTeamFormationZevUIManager::OnOptimizeBtnZevClick);
} // namespace zev
