/*
 * Runs the window that lists the hostile teams of a city and lets the player engage one of them.
 * InitOtherUIInfo hangs two callbacks on the rows: one leads to a fought battle through
 * CountryWarStartBattle, the other to a strike through CountryWarStrike. Both first test for an
 * army token, then build their request with AttackReq. A battle reply either starts the battle or
 * shows a warning; a strike reply refreshes the rows and may open the result window. City and team
 * changes from the replies go to CountryWarHelper.
 */
#include "nationwar/countrywar/country_war_enemy_member_team_zev_ui_manager.h"

#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_enemy_member_team_list.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "nationwar/countrywar/member_team_common.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"

namespace zev
{
using namespace situation;
using memberteam::Param;

namespace
{
Text FormationNameOf(const Ref<CountryWarFormation>& team)
{
    return team && team->formation ? team->formation->name : Text("");
}
} // namespace

void CountryWarEnemyMemberTeamZevUIManager::InitOtherUIInfo()
{
    m_MemberType = 1;
    // The list's TemplateName returns the same name; change both together.
    m_TeamItemTemplateName = Text("ui_item_CountryWarEnemyMemberTeam");
    // Ensure works on the derived list type, and the handle is then rebuilt for the base type that
    // m_MemberList stores. m_MemberListObj must already be set.
    m_MemberList = Handle<CountryWarMemberTeamList>(Ensure<CountryWarEnemyMemberTeamList>(m_MemberListObj).Get());
    if (CountryWarMemberTeamList* list = m_MemberList.Get())
    {
        list->SetOnDetailZevClick(Weak(*this, &CountryWarEnemyMemberTeamZevUIManager::OnFightClick));
        list->SetOnBtnZevClick(Weak(*this, &CountryWarEnemyMemberTeamZevUIManager::OnStrikeClick));
    }
}

void CountryWarEnemyMemberTeamZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The own team is stored before the base takes over the parameters and onFinished, so it is in
    // place by the time a row can be clicked and AttackReq reads it.
    m_MyFormation = Param<CountryWarFormation>(pars, 2);
    CountryWarMemberTeamZevUIManager::ZevDoInitShow(pars, std::move(onFinished));
}

bool CountryWarEnemyMemberTeamZevUIManager::ArmyTokenEnough() const
{
    if (CountryWarHelper::ArmyTokenEnough())
        return true;
    kit::Toast("countryWar_attackResultStatus5");
    return false;
}

bool CountryWarEnemyMemberTeamZevUIManager::IsDefense() const
{
    const int32_t city = m_CityInfo ? m_CityInfo->cityId : 0;
    return countrywar::CountryWarZevUIManager::IsSelfCity(city) || countrywar::CountryWarZevUIManager::IsAllyCity(city);
}

Ref<CountryWarAttackReq> CountryWarEnemyMemberTeamZevUIManager::AttackReq(const CountryWarPlayerFormation& team,
                                                                          bool withWuJiangs) const
{
    auto req = MakeRef<CountryWarAttackReq>();
    req->targetCityId = m_CityInfo ? m_CityInfo->cityId : 0;
    req->enemyZone = team.zone;
    req->enemyPlayerId = team.playerId;
    req->enemyFormationName = team.formationName;
    req->myFormationName = FormationNameOf(m_MyFormation);
    // A fight at a city held by the player's own or the allied country counts as defence, so
    // isAttack is false there and true for any other city.
    req->isAttack = !IsDefense();
    req->enemyNickname = team.nickName;
    if (withWuJiangs && m_MyFormation && m_MyFormation->formation && m_MyFormation->formation->wuJiangs)
        req->wuJiangs = m_MyFormation->formation->wuJiangs;
    return req;
}

void CountryWarEnemyMemberTeamZevUIManager::OnFightClick(const Ref<CountryWarPlayerFormation>& team)
{
    ZevHttpWrapper* facade = kit::Facade();
    // The order matters: ArmyTokenEnough shows a toast when it fails, so it is asked last, once
    // there is a team to engage and a facade to send with.
    if (!team || !facade || !ArmyTokenEnough())
        return;
    const Ref<CountryWarAttackReq> req = AttackReq(*team, true);
    // Team and request travel with the callback, which hands them to OnStartBattle: the team to
    // describe the opponent, the request for the battle itself. If the window is gone by then,
    // only the status is logged and no battle starts.
    CountryWarStartBattle(*facade, req,
                          WhileAliveOr(
                              *this,
                              [this, team, req](const Ref<CountryWarStartBattleResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  LogInfo(Format("开始战斗返回状态{0}", {FormatArg(reply->status)}));
                                  OnStartBattle(team, req, reply);
                              },
                              [](const Ref<CountryWarStartBattleResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  LogInfo(Format("开始战斗返回状态{0}", {FormatArg(reply->status)}));
                              }),
                          nullptr);
}

void CountryWarEnemyMemberTeamZevUIManager::OnStartBattle(const Ref<CountryWarPlayerFormation>& team,
                                                          const Ref<CountryWarAttackReq>& req,
                                                          const Ref<CountryWarStartBattleResp>& reply)
{
    // Here 0 lets the battle start, unlike the encounter window, where that value is 1. Any other
    // status, say 2, shows the text "countryWar_startBattleStatus2", and the city and team are
    // merged when the player confirms, not before.
    if (reply->status != 0)
    {
        const Ref<CountryWarCity> city = reply->city;
        const Ref<CountryWarFormation> formation = reply->formation;
        ZevShowWarning(kit::Loc("tip"), kit::Loc("countryWar_startBattleStatus" + std::to_string(reply->status)),
                       kit::Loc("sure"),
                       WhileAliveOr(
                           *this,
                           [this, city, formation]
                           {
                               CountryWarHelper::UpdateCity(city);
                               CountryWarHelper::UpdateFormation(formation);
                               OnCloseBtnZevClick(Variant(Handle<GameObject>(gameObject())));
                           },
                           [city, formation]
                           {
                               // With the window gone there is nothing to close, but the returned
                               // city and team are still merged.
                               CountryWarHelper::UpdateCity(city);
                               CountryWarHelper::UpdateFormation(formation);
                           }),
                       false);
        return;
    }
    const Ref<LevelInfo> level = reply->levelInfo;
    const Ref<CountryWarPlayerFormation> enemy = team;
    CountryWarHelper::StartBattle(
        *this, 2, level,
        [enemy]
        {
            return enemy ? CountryWarHelper::Opponent{enemy->playerId.str(), enemy->nickName.str(),
                                                      enemy->headTexture.str()}
                         : CountryWarHelper::Opponent{};
        },
        Variant::Shared(req));
}

void CountryWarEnemyMemberTeamZevUIManager::OnStrikeClick(const Ref<CountryWarPlayerFormation>& team)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!team || !facade || !ArmyTokenEnough())
        return;
    CountryWarStrike(
        *facade, AttackReq(*team, false),
        WhileAliveOr(
            *this,
            [this](const Ref<CountryWarAttackResp>& reply)
            {
                if (!reply)
                    return;
                LogInfo(Format("突袭返回状态{0}", {FormatArg(reply->battleInfo ? reply->battleInfo->status : 0)}));
                OnStrike(reply);
            },
            [](const Ref<CountryWarAttackResp>& reply)
            {
                if (!reply)
                    return;
                LogInfo(Format("突袭返回状态{0}", {FormatArg(reply->battleInfo ? reply->battleInfo->status : 0)}));
            }),
        nullptr);
}

void CountryWarEnemyMemberTeamZevUIManager::OnStrike(const Ref<CountryWarAttackResp>& reply)
{
    // The reply's teams replace the stored ones whatever the status, and before BindValue, so that
    // it works with the new list. A missing list becomes an empty one.
    m_MemberTeamResp->formationCount = reply->formationCount;
    m_MemberTeamResp->formations = reply->formations ? reply->formations : List<Ref<CountryWarPlayerFormation>>::New();
    BindValue();
    CountryWarHelper::UpdateCity(reply->city);
    CountryWarHelper::UpdateFormation(reply->formation);
    // Missing battle info counts as status 0. Statuses 0 and 1 go on to the result window; any
    // other, such as 5, ends with the toast "countryWar_attackResultStatus5", the key
    // ArmyTokenEnough also uses, and leaves the token count and recovery time as they were.
    const int32_t status = reply->battleInfo ? reply->battleInfo->status : 0;
    if (status != 0 && status != 1)
    {
        kit::Toast("countryWar_attackResultStatus" + std::to_string(status));
        return;
    }
    CountryWarHelper::SetCountryWarArmyTokenCount(reply->armyToken);
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(reply->nextArmyTokenRecoverTime);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(reply));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CountryWarStrikeResult"), pars, false, nullptr);
}

// Fight and strike are not registered by name, since InitOtherUIInfo hands them to the list
// directly. OnCloseBtnZevClick is inherited.
ZEV_REGISTER_TYPE(CountryWarEnemyMemberTeamZevUIManager)
    .Base<CountryWarMemberTeamZevUIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarEnemyMemberTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
