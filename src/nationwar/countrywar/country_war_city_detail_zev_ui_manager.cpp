/*
 * Drives the city detail window from one server reply. Opening requests the detail, and the window
 * is only shown once the reply has been copied into m_CityDetail and bound to the widgets. The
 * button handlers read the same m_CityDetail, so a click is judged by the statuses on screen.
 * March and list replies feed changed records back through CountryWarHelper; when the window's own
 * team or city is among them, the Update overrides request the detail again, with m_InRefresh
 * limiting that to one request at a time. Replies can arrive after the window is gone, so
 * callbacks that touch it are wrapped in WhileAlive or WhileAliveOr.
 */
#include "nationwar/countrywar/country_war_city_detail_zev_ui_manager.h"

#include "api/nationwar/country_war_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/member_team_common.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_float_view.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{

namespace
{
using CountryWarCityDetailWindow = CountryWarCityDetailZevUIManager;

// The localized text is itself the format string, so the arguments must come in the order its
// placeholders expect: force, then maximum, gives "50/0".
Text CityDetailLocFormat(const std::string& key, std::initializer_list<FormatArg> args)
{
    return Text(Format(kit::Loc(key), args));
}

// A missing team, or one without its inner formation, yields the empty text, so a request can be
// built with no team selected. The same name identifies the team in requests and in
// UpdateFormation.
Text FormationName(const Ref<CountryWarFormation>& team)
{
    return team && team->formation ? team->formation->name : Text("");
}

/// Opens the named list window over the detail window while the detail window lives.
std::function<void(const UIManager::Pars&)> ListOpener(CountryWarCityDetailWindow& window, const char* windowName)
{
    // The lambda keeps a plain reference to the window, which is valid only because WhileAlive
    // stops the call once the window is gone.
    return WhileAlive(
        window, [&window, windowName](const UIManager::Pars& pars)
        { window.ZevShowWindow(Handle<GameObject>(window.gameObject()), Text(windowName), pars, false, nullptr); });
}

/// The defender or enemy list a reply answers: a refusal merges its records and says why; else the window, when
/// still there, opens the list with the city, the reply and, for the enemies, the team that asked.
void OpenCityTeamList(const std::function<void(const UIManager::Pars&)>& open,
                      const Ref<CountryWarPlayerFormationResp>& reply, const Ref<CountryWarCity>& city,
                      const Ref<CountryWarFormation>* asker)
{
    // This branch needs no window: OnUpdate is static and the toast is global, so a refusal is
    // still merged and explained after the window has closed. Status 3 would show the text
    // "countryWar_showPlayerStatus3".
    if (reply->status != 0)
    {
        CountryWarCityDetailWindow::OnUpdate(reply->formation, reply->city);
        kit::Toast("countryWar_showPlayerStatus" + std::to_string(reply->status));
        return;
    }
    // The order is the contract with the list windows, which get their parameters by position:
    // city, reply, then the asking team if there is one.
    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(city));
    pars.Add(Variant::Shared(reply));
    // The test is on the pointer, not on the team: the enemy list gets its third parameter even
    // when no team is selected, the defender list never does.
    if (asker)
        pars.Add(Variant::Shared(*asker));
    open(pars);
}
} // namespace

int64_t CountryWarCityDetailWindow::MoveSeconds()
{
    // The helper's time is in milliseconds and the integer division drops the rest, so 30500 gives
    // 30.
    return CountryWarHelper::NeighborCityMoveTime() / 1000;
}

float CountryWarCityDetailWindow::Fill(int32_t value, int32_t max)
{
    // The casts come before the division, since 300 / 1000 in integers would be 0 instead of 0.3.
    // The result is not clamped here.
    return max == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(max);
}

// Widgets are found by their index in the template's containers, so these numbers must change
// together with the order in the template.
void CountryWarCityDetailWindow::ZevInitOther()
{
    ShowShadow = true;
    GameObject& root = gameObject();
    m_CityName = services::LabelAt(root, 0);
    m_CityOwner = services::LabelAt(root, 1);
    m_CityStatus = services::LabelAt(root, 2);
    m_CityForce = services::LabelAt(root, 3);
    m_DefenseOrMoveBtnLabel = services::LabelAt(root, 4);
    m_MoveCostTime = services::LabelAt(root, 5);
    m_AttackCostArmyToken = services::LabelAt(root, 6);
    m_CityDefenceLabel = services::LabelAt(root, 7);
    m_ForceSlider = services::SliderAt(root, 0);
    m_DefenceSlider = services::SliderAt(root, 1);
    m_MoveCostTimeObj = services::ObjectAt(root, 0);
    m_AttackCostArmyTokenObj = services::ObjectAt(root, 1);
    m_DefenseBtn = services::ObjectAt(root, 2);
    m_AttackBtn = services::ObjectAt(root, 3);
    // Created empty up front, so that binding and the status checks can dereference it and the
    // first reply has an object to be copied into.
    m_CityDetail = MakeRef<CountryWarCityDetail>();
}

// A tap beside the window takes the same path as the close button. The shadow is a shared object
// that holds on to the action, hence the guard on this window.
void CountryWarCityDetailWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// Parameter 0 is the city and 1 the team. The base class's show step is held back until the detail
// is bound, so the window never appears with unfilled texts.
void CountryWarCityDetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    m_CityInfo = memberteam::Param<CountryWarCity>(pars, 0);
    m_FormationInfo = memberteam::Param<CountryWarFormation>(pars, 1);
    LoadCityDetailInfo(WhileAlive(*this,
                                  [this, pars, onFinished = std::move(onFinished)]()
                                  {
                                      // The base gets no completion action; the caller's runs
                                      // here, after the base step.
                                      CountryWarUpdateBaseUIManager::ZevDoInitShow(pars, nullptr);
                                      if (onFinished)
                                          onFinished();
                                  }));
}

// Asks for the detail and runs onFinished after the reply is bound. A call made while a request is
// running is dropped, not queued: the merges of team and city after one march reply therefore cost
// a single request.
void CountryWarCityDetailWindow::LoadCityDetailInfo(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (m_InRefresh || !facade)
        return;
    // Set before sending, and cleared by both the reply and the error callback; a path that left
    // it set would block every later reload.
    m_InRefresh = true;
    auto req = MakeRef<CountryWarCityReq>();
    // City id 0 and an empty name stand for "no team selected".
    req->startCityId = m_FormationInfo ? m_FormationInfo->currentCity : 0;
    req->targetCityId = m_CityInfo ? m_CityInfo->cityId : 0;
    req->formationName = FormationName(m_FormationInfo);
    // The error callback clears the flag and nothing else, so the window keeps its last values and
    // the next merge can ask again.
    CountryWarDetailInfo(*facade, req,
                         WhileAlive(*this,
                                    [this, onFinished = std::move(onFinished)](const Ref<CountryWarCityDetail>& reply)
                                    {
                                        // Cleared before binding and before onFinished, so that
                                        // whatever those set off may already load again.
                                        m_InRefresh = false;
                                        m_CityDetail->CopyFrom(reply);
                                        BindValue();
                                        if (onFinished)
                                            onFinished();
                                    }),
                         WhileAlive(*this, [this]() { m_InRefresh = false; }));
}

// Without a city the name, owner and status texts stay as they are; everything below comes from
// the copied detail and is set regardless.
void CountryWarCityDetailWindow::BindValue()
{
    const CountryWarCityDetail& d = *m_CityDetail;
    if (m_CityInfo)
    {
        SetText(m_CityName, CountryWarCityTableHelper::CityName(m_CityInfo->cityId));
        SetText(m_CityOwner, kit::Loc("countryWar_cityOwner" + std::to_string(m_CityInfo->belongToCountry)));
        // A city with status 2 is described by its attacker, any other by its status: status 2
        // with attackedByCountry 3 reads "countryWar_cityInBattle3", status 1 reads
        // "countryWar_cityStatus1".
        SetText(m_CityStatus, m_CityInfo->status == 2
                                  ? kit::Loc("countryWar_cityInBattle" + std::to_string(m_CityInfo->attackedByCountry))
                                  : kit::Loc("countryWar_cityStatus" + std::to_string(m_CityInfo->status)));
    }
    SetText(m_CityForce, CityDetailLocFormat("countryWar_sliderProgress",
                                             {FormatArg(d.defenderForce), FormatArg(d.defenderForceMax)}));
    SetText(m_CityDefenceLabel,
            CityDetailLocFormat("countryWar_sliderProgress", {FormatArg(d.defense), FormatArg(d.defenseMax)}));
    if (ui::Slider* s = m_ForceSlider.Get())
        s->SetValue(Fill(d.defenderForce, d.defenderForceMax));
    if (ui::Slider* s = m_DefenceSlider.Get())
        s->SetValue(Fill(d.defense, d.defenseMax));
    // The caption must use the same test as OnDoActionBtn1ZevClick, or button one would promise
    // one action and do the other: 0 lists the defenders, anything else marches.
    SetText(m_DefenseOrMoveBtnLabel,
            kit::Loc(d.showDefenderStatus != 0 ? "countryWar_move" : "countryWar_defenceFormation"));
    SetText(m_MoveCostTime, CityDetailLocFormat("countryWar_moveCostTime", {FormatArg(MoveSeconds())}));
    SetText(m_AttackCostArmyToken, CityDetailLocFormat("countryWar_attackCosArmyToken",
                                                       {FormatArg(CountryWarZevUIManager::m_AttackCosArmyToken)}));
    SetObjcetStatus();
}

void CountryWarCityDetailWindow::SetObjcetStatus()
{
    const CountryWarCityDetail& d = *m_CityDetail;
    // Button one has two possible actions and looks enabled when either is open. moveStatus 1 with
    // showDefenderStatus 0 is enabled, 1 with 1 is not.
    ZevButtonHelper::ZevSetButtonEnabledOrange(m_DefenseBtn.Get(), d.moveStatus == 0 || d.showDefenderStatus == 0,
                                               true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(m_AttackBtn.Get(), d.attackStatus == 0, true);
    SetActive(m_MoveCostTimeObj, d.moveStatus == 0);
    SetActive(m_AttackCostArmyTokenObj, d.attackStatus == 0);
}

// Reads the status of the last copied reply and sends nothing itself. Code 5 is explained by the
// team's own status, so moveStatus 5 with team status 2 shows "countryWar_formationStatus2", while
// moveStatus 7 shows "countryWar_moveStatus7".
bool CountryWarCityDetailWindow::CheckMove() const
{
    const int32_t status = m_CityDetail->moveStatus;
    if (status == 0)
        return true;
    if (status == 5)
        kit::Toast("countryWar_formationStatus" + std::to_string(m_FormationInfo ? m_FormationInfo->status : 0));
    else
        kit::Toast("countryWar_moveStatus" + std::to_string(status));
    return false;
}

// Works like CheckMove, but here the code that refers to the team's own status is 2, not 5; the
// two code sets must not be mixed.
bool CountryWarCityDetailWindow::CheckAttack() const
{
    const int32_t status = m_CityDetail->attackStatus;
    if (status == 0)
        return true;
    if (status == 2)
        kit::Toast("countryWar_formationStatus" + std::to_string(m_FormationInfo ? m_FormationInfo->status : 0));
    else
        kit::Toast("countryWar_attackStatus" + std::to_string(status));
    return false;
}

// Static, so that a reply can be merged without a living window. If this window is open on the
// same team or city, the merge makes it reload.
void CountryWarCityDetailWindow::OnUpdate(const Ref<CountryWarFormation>& formation, const Ref<CountryWarCity>& city)
{
    CountryWarHelper::UpdateFormation(formation);
    CountryWarHelper::UpdateCity(city);
}

void CountryWarCityDetailWindow::OnDoActionBtn1ZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!m_CityInfo)
        return;
    // The move status is consulted only on the march path; listing the defenders works even when
    // marching is refused.
    if (m_CityDetail->showDefenderStatus != 0)
    {
        if (!CheckMove())
            return;
        // The reply callback as a whole is not tied to the window, because the merge must reach
        // the shared records even if the player has closed it. Only stepping back depends on the
        // window, through WhileAliveOr.
        ZevCountryWarMove(
            *facade, m_FormationInfo ? m_FormationInfo->currentCity : 0, m_CityInfo->cityId,
            FormationName(m_FormationInfo),
            [moved = WhileAliveOr(
                 *this, [this](const std::function<void()>& merge) { CountryWarHelper::DoReturnBack(Self(), merge); },
                 [](const std::function<void()>& merge) { merge(); })](const Ref<CountryWarMoveResp>& reply)
            {
                if (!reply)
                    return;
                // Holds the reply by value, since on success it may run only after the window has
                // finished stepping back.
                const auto merge = [reply]
                {
                    CountryWarHelper::UpdateFormation(reply->formation);
                    // Both cities go over in one call; one that the reply leaves out is skipped.
                    auto cities = List<Ref<CountryWarCity>>::New();
                    if (reply->targetCity)
                        cities.Add(reply->targetCity);
                    if (reply->curCity)
                        cities.Add(reply->curCity);
                    CountryWarHelper::UpdateCities(cities);
                };
                // By the time of the merge the window is no longer enabled, so its Update
                // overrides do not request a detail nobody would see.
                if (reply->status == 0)
                {
                    // The window steps back first, then merges; a window already gone merges at once.
                    moved(merge);
                    return;
                }
                // A refusal leaves the window open, so merging here also makes it reload with the
                // server's current state.
                merge();
                kit::Toast("countryWar_moveStatus" + std::to_string(reply->status));
            },
            nullptr);
        return;
    }
    // The callback keeps its own reference to the city, because the window and its member may be
    // gone when the reply comes.
    const Ref<CountryWarCity> city = m_CityInfo;
    ZevCountryWarShowDefender(
        *facade, m_CityInfo->cityId, FormationName(m_FormationInfo),
        [open = ListOpener(*this, "ui_win_CountryWarMemberTeam"), city](const Ref<CountryWarPlayerFormationResp>& reply)
        {
            if (!reply)
                return;
            LogInfo(Format("CountryWarShowDefender:{0}", {FormatArg(reply->status)}));
            OpenCityTeamList(open, reply, city, nullptr);
        },
        nullptr);
}

void CountryWarCityDetailWindow::OnDoActionBtn2ZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The city is tested first, so without one the click ends with no toast; a refused attack
    // shows its reason and sends no request.
    if (!m_CityInfo || !CheckAttack())
        return;
    const Ref<CountryWarCity> city = m_CityInfo;
    const Ref<CountryWarFormation> team = m_FormationInfo;
    ZevCountryWarShowEnemy(
        *facade, m_CityInfo->cityId, FormationName(m_FormationInfo),
        [open = ListOpener(*this, "ui_win_CountryWarEnemyMemberTeam"), city,
         team](const Ref<CountryWarPlayerFormationResp>& reply)
        {
            if (!reply)
                return;
            LogInfo(Format("CountryWarShowEnemy:{0}", {FormatArg(reply->status)}));
            // The pointer refers to the lambda's own captured team, which lives as long as this
            // call.
            OpenCityTeamList(open, reply, city, &team);
        },
        nullptr);
}

// Teams are matched by name, not by object, so a freshly received record counts as the same team.
// A window that is not enabled ignores the merge.
void CountryWarCityDetailWindow::UpdateFormation(const Ref<CountryWarFormation>& formation)
{
    if (CheckEnabled() && formation && FormationName(formation) == FormationName(m_FormationInfo))
        LoadCityDetailInfo(nullptr);
}

// Matched by city id, for the same reason as the team's name. If the team's merge has already
// started a request, this call ends at m_InRefresh.
void CountryWarCityDetailWindow::UpdateCity(const Ref<CountryWarCity>& city)
{
    if (CheckEnabled() && city && m_CityInfo && city->cityId == m_CityInfo->cityId)
        LoadCityDetailInfo(nullptr);
}

void CountryWarCityDetailWindow::OnCloseBtnZevClick(const Variant&)
{
    // There is nothing to merge on a plain close, hence no completion action.
    CountryWarHelper::DoReturnBack(Self(), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarCityDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnDoActionBtn1ZevClick", &CountryWarCityDetailZevUIManager::OnDoActionBtn1ZevClick)
    .Handler("OnDoActionBtn2ZevClick", &CountryWarCityDetailZevUIManager::OnDoActionBtn2ZevClick)
    .Handler("OnCloseBtnZevClick", &CountryWarCityDetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
