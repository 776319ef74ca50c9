/*
 * Runs the windows that list the teams in a city, along with their rows. On show, the opener's
 * parameters are stored, the row template is preloaded and BindValue then fills title, count and
 * list. The enemy window reuses this path, swaps in its own list and template, and turns row
 * clicks into a battle or a strike request once the token check passes. Replies come back later,
 * so the reply callbacks hold a handle to the window and look it up again before touching it. City
 * and team records from the server are merged through CountryWarHelper.
 */
#include "nationwar/countrywar/country_war_member_team_window.h"

#include "api/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/scene/zev_main_scene_loader.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_map_window.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using namespace situation;

namespace
{
// Reads an optional window parameter. With two values passed, index 2 fails the count test (2 > 2)
// and gives null, so callers must cope with a missing value.
template <class T> Ref<T> Param(const UIManager::Pars& pars, std::size_t i)
{
    return pars && pars.Count() > i ? pars[i].AsShared<T>() : nullptr;
}

// Preloads one template into the window's cache group, then continues. Without an ObjectCache the
// continuation runs before this function returns, so callers must have their state ready
// beforehand.
void CacheThen(const std::string& group, const Text& templateName, std::function<void()> then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {templateName.str()});
    else
        then();
}

// Sends a click on the shade behind the window to its close handler. The shade is a shared object
// that can outlive the window, hence the handle checked at click time.
void BindShadeTo(UIManager& window, std::function<void(UIManager&, const Variant&)> close)
{
    const Handle<UIManager> self(window);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self, close = std::move(close)](Handle<GameObject> sender)
            {
                if (UIManager* w = self.Get())
                    close(*w, Variant(sender));
            });
}

// Either level may be null; the fallback lets AttackReq fill its name field without checks.
Text FormationNameOf(const Ref<CountryWarFormation>& team)
{
    return team && team->formation ? team->formation->name : Text("");
}
} // namespace

// Rows.

void CountryWarMemberTeamItem::Awake()
{
    const GameObject& root = gameObject();
    m_PlayerName = LabelAt(root, 0);
    m_PlayerLevel = LabelAt(root, 1);
    m_PlayeFight = LabelAt(root, 2);
    m_PlayerForce = LabelAt(root, 3);
    m_PlayerIcon = SpriteAt(root, 0);
    m_PlayerHeadFrame = SpriteAt(root, 1);
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
}

void CountryWarMemberTeamItem::ZevDoBindValue(const Ref<CountryWarPlayerFormation>& team)
{
    if (!team)
        return;
    SetText(m_PlayerName, team->nickName);
    // The player id decides, not the values: without one, both lines show the placeholder even if
    // the record has a level and fight.
    if (team->playerId.IsNullOrEmpty())
    {
        const Text unknown = Loc("countryWar_NPCUnknown");
        SetText(m_PlayerLevel, LocFormat("level", {FormatArg(unknown.str())}));
        SetText(m_PlayeFight, LocFormat("countryWar_formationFight", {FormatArg(unknown.str())}));
    }
    else
    {
        SetText(m_PlayerLevel, LocFormat("level", {FormatArg(team->level)}));
        SetText(m_PlayeFight, LocFormat("countryWar_formationFight", {FormatArg(team->fight)}));
    }
    SetText(m_PlayerForce,
            LocFormat("countryWar_memberForceDesc", {FormatArg(team->force), FormatArg(team->maxForce)}));
    ZevAtlasHelper::ZevBindDropSprite(m_PlayerIcon.Get(), team->headTexture, true);
}

// Reuses the row component that is already there, so a recycled row does not collect a second one.
Component& CountryWarMemberTeamList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarMemberTeamItem>())
        return *item;
    return row.AddComponent<CountryWarMemberTeamItem>();
}

void CountryWarPlayerFormationMoveItem::Awake()
{
    m_MoveSkeleton = ObjectAt(gameObject(), 0);
    m_MoveTween = m_MoveSkeleton;
}

// Defenders.

void CountryWarMemberTeamZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_MemberListObj = ObjectAt(root, 0);
    m_CityTitle = LabelAt(root, 0);
    m_TeamCount = LabelAt(root, 1);
    // Virtual step: a subclass chooses its list here, which works only because m_MemberListObj is
    // already set.
    InitOtherUIInfo();
}

void CountryWarMemberTeamZevUIManager::InitOtherUIInfo()
{
    m_MemberList = Ensure<CountryWarMemberTeamList>(m_MemberListObj);
}

void CountryWarMemberTeamZevUIManager::ZevDoAfterEnable()
{
    BindShadeTo(*this, [](UIManager& w, const Variant& sender)
                { static_cast<CountryWarMemberTeamZevUIManager&>(w).OnCloseBtnZevClick(sender); });
}

void CountryWarMemberTeamZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    m_CityInfo = Param<CountryWarCity>(pars, 0);
    m_MemberTeamResp = Param<CountryWarPlayerFormationResp>(pars, 1);
    // An empty reply stands in for a missing one, so BindValue and OnStrike can use
    // m_MemberTeamResp without a null check.
    if (!m_MemberTeamResp)
        m_MemberTeamResp = MakeRef<CountryWarPlayerFormationResp>();
    const Handle<CountryWarMemberTeamZevUIManager> self(*this);
    // Loading may end after the window is gone. The fill is then skipped, but onFinished still
    // runs so the caller is not left waiting.
    CacheThen(ZevgroupName().str(), m_TeamItemTemplateName,
              [self, onFinished = std::move(onFinished)]
              {
                  if (CountryWarMemberTeamZevUIManager* w = self.Get())
                      w->BindValue();
                  if (onFinished)
                      onFinished();
              });
}

void CountryWarMemberTeamZevUIManager::BindValue()
{
    SetText(m_CityTitle, m_CityInfo ? CountryWarCityTableHelper::CityName(m_CityInfo->cityId) : Text(""));
    // The member type picks the wording: 0 gives the key countryWar_memberTeamCount0 for
    // defenders, 1 gives countryWar_memberTeamCount1 for enemies. The number is the reply's own
    // count, not the number of rows.
    SetText(m_TeamCount, LocFormat("countryWar_memberTeamCount" + std::to_string(m_MemberType),
                                   {FormatArg(m_MemberTeamResp->formationCount)}));
    if (CountryWarMemberTeamList* list = m_MemberList.Get())
    {
        // A reply without a list becomes an empty one, so UpdateList is handed a real list either
        // way.
        list->UpdateList(m_MemberTeamResp->formations ? m_MemberTeamResp->formations
                                                      : List<Ref<CountryWarPlayerFormation>>::New(),
                         0, false);
        list->Reposition();
    }
}

void CountryWarMemberTeamZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Enemy teams.

void CountryWarEnemyMemberTeamZevUIManager::InitOtherUIInfo()
{
    // Does not call the base version, which would attach the plain list. Type and template name
    // are set here since ZevDoInitShow and BindValue read them afterwards.
    m_MemberType = 1;
    m_TeamItemTemplateName = Text("ui_item_CountryWarEnemyMemberTeam");
    m_MemberList = Handle<CountryWarMemberTeamList>(Ensure<CountryWarEnemyMemberTeamList>(m_MemberListObj).Get());
    if (CountryWarMemberTeamList* list = m_MemberList.Get())
    {
        // The row body goes to the fought battle, the row button to the strike. Weak ties both to
        // the window's lifetime.
        list->SetOnDetailZevClick(Weak(*this, &CountryWarEnemyMemberTeamZevUIManager::OnFightClick));
        list->SetOnBtnZevClick(Weak(*this, &CountryWarEnemyMemberTeamZevUIManager::OnStrikeClick));
    }
}

void CountryWarEnemyMemberTeamZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Stored before the base call, which can run through to onFinished at once when there is no
    // cache.
    m_MyFormation = Param<CountryWarFormation>(pars, 2);
    CountryWarMemberTeamZevUIManager::ZevDoInitShow(pars, std::move(onFinished));
}

bool CountryWarEnemyMemberTeamZevUIManager::ArmyTokenEnough() const
{
    if (CountryWarHelper::ArmyTokenEnough())
        return true;
    Toast(Loc("countryWar_attackResultStatus5"));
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
    // A city in hostile hands gives isAttack true; an own or allied city gives false, as the
    // player then fights on the defending side.
    req->isAttack = !IsDefense();
    req->enemyNickname = team.nickName;
    if (withWuJiangs && m_MyFormation && m_MyFormation->formation && m_MyFormation->formation->wuJiangs)
        req->wuJiangs = m_MyFormation->formation->wuJiangs;
    return req;
}

void CountryWarEnemyMemberTeamZevUIManager::OnFightClick(const Ref<CountryWarPlayerFormation>& team)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // The token check stands last because it shows a toast; a missing team or facade ends the
    // click silently.
    if (!team || !facade || !ArmyTokenEnough())
        return;
    const Ref<CountryWarAttackReq> req = AttackReq(*team, true);
    const Handle<CountryWarEnemyMemberTeamZevUIManager> self(*this);
    CountryWarStartBattle(
        *facade, req,
        [self, team, req](const Ref<CountryWarStartBattleResp>& reply)
        {
            if (!reply)
                return;
            LogInfo(Format("开始战斗返回状态{0}", {FormatArg(reply->status)}));
            if (auto* w = self.Get())
                w->OnStartBattle(team, req, reply);
        },
        nullptr);
}

void CountryWarEnemyMemberTeamZevUIManager::OnStartBattle(const Ref<CountryWarPlayerFormation>& team,
                                                          const Ref<CountryWarAttackReq>& req,
                                                          const Ref<CountryWarStartBattleResp>& reply)
{
    const Handle<CountryWarEnemyMemberTeamZevUIManager> self(*this);
    // Any status but 0 is a refusal. For 2 the text key is countryWar_startBattleStatus2.
    if (reply->status != 0)
    {
        const Ref<CountryWarCity> city = reply->city;
        const Ref<CountryWarFormation> formation = reply->formation;
        ZevShowWarning(
            Loc("tip"), Loc("countryWar_startBattleStatus" + std::to_string(reply->status)), Loc("sure"),
            [self, city, formation]
            {
                // The merge waits for the player's confirmation and does not depend on the window;
                // only closing does.
                CountryWarHelper::UpdateCity(city);
                CountryWarHelper::UpdateFormation(formation);
                if (auto* w = self.Get())
                    w->OnCloseBtnZevClick(Variant(Handle<GameObject>(w->gameObject())));
            },
            false);
        return;
    }
    const Ref<LevelInfo> level = reply->levelInfo;
    const Ref<CountryWarPlayerFormation> enemy = team;
    // Runs once the loading cover is up, or straight away without one. The window may be gone by
    // then, so it is looked up again.
    auto onCover = [self, level, enemy, req]
    {
        auto* w = self.Get();
        if (!w)
        {
            // The window went while the cover rose: no battle.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        // Goes back two levels, closing this window and the city detail beneath it. The
        // continuation captures no handle to this window, and starts the battle from the manager
        // then held by the controller.
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), 2,
                         [level, enemy, req]
                         {
                             if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
                                 scene->ShowScene(false);
                             UIController* controller = UIController::instance();
                             UIManager* top = controller ? controller->uiManager.Get() : nullptr;
                             if (!top)
                                 return;
                             // The receiver reads these five by position: level, enemy id,
                             // nickname, head texture, request. Keep the order.
                             Pars pars = Pars::New();
                             pars.Add(Variant::Shared(level));
                             pars.Add(Variant(enemy->playerId.str()));
                             pars.Add(Variant(enemy->nickName.str()));
                             pars.Add(Variant(enemy->headTexture.str()));
                             pars.Add(Variant::Shared(req));
                             top->ZevTransTo(Handle<GameObject>(top->gameObject()), Text("ui_win_BattleTemp"), pars,
                                             true, nullptr);
                         });
    };
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void CountryWarEnemyMemberTeamZevUIManager::OnStrikeClick(const Ref<CountryWarPlayerFormation>& team)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!team || !facade || !ArmyTokenEnough())
        return;
    const Handle<CountryWarEnemyMemberTeamZevUIManager> self(*this);
    // No generals and no kept request: the outcome arrives in the reply, so no battle screen
    // follows.
    CountryWarStrike(
        *facade, AttackReq(*team, false),
        [self](const Ref<CountryWarAttackResp>& reply)
        {
            if (!reply)
                return;
            LogInfo(Format("突袭返回状态{0}", {FormatArg(reply->battleInfo ? reply->battleInfo->status : 0)}));
            if (auto* w = self.Get())
                w->OnStrike(reply);
        },
        nullptr);
}

void CountryWarEnemyMemberTeamZevUIManager::OnStrike(const Ref<CountryWarAttackResp>& reply)
{
    // Changes the stored reply in place, then redraws, so the list reflects the strike whatever
    // its status.
    m_MemberTeamResp->formationCount = reply->formationCount;
    m_MemberTeamResp->formations = reply->formations ? reply->formations : List<Ref<CountryWarPlayerFormation>>::New();
    BindValue();
    CountryWarHelper::UpdateCity(reply->city);
    CountryWarHelper::UpdateFormation(reply->formation);
    // A reply without battle info counts as status 0.
    const int32_t status = reply->battleInfo ? reply->battleInfo->status : 0;
    // Only 0 and 1 go on to the result window. Status 3, for example, toasts
    // countryWar_attackResultStatus3 and leaves the token count and recovery time as they were.
    if (status != 0 && status != 1)
    {
        Toast(Loc("countryWar_attackResultStatus" + std::to_string(status)));
        return;
    }
    CountryWarHelper::SetCountryWarArmyTokenCount(reply->armyToken);
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(reply->nextArmyTokenRecoverTime);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(reply));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CountryWarStrikeResult"), pars, false, nullptr);
}

// The older form.

void CountryWarMemberTeamBaseUIManager::ZevInitOther()
{
    const GameObject& root = gameObject();
    m_MemberListObj = ObjectAt(root, 0);
    m_TeamCount = LabelAt(root, 0);
    AddMemberListComponent();
}

void CountryWarMemberTeamBaseUIManager::AddMemberListComponent()
{
    m_MemberList = Ensure<CountryWarMemberTeamList>(m_MemberListObj);
}

void CountryWarMemberTeamBaseUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Ignores the parameters and binds nothing; onFinished follows the preload directly.
    CacheThen(ZevgroupName().str(), m_TeamItemTemplateName, std::move(onFinished));
}

void CountryWarMemberTeamBaseUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarMemberTeamItem);
ZEV_REGISTER_TYPE(CountryWarEnemyMemberTeamItem);
ZEV_REGISTER_TYPE(CountryWarMemberTeamList);
ZEV_REGISTER_TYPE(CountryWarEnemyMemberTeamList);
ZEV_REGISTER_TYPE(CountryWarPlayerFormationMoveItem);
ZEV_REGISTER_TYPE(CountryWarMemberTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarMemberTeamZevUIManager::OnCloseBtnZevClick);
// Registered with the defenders' window as base, whose close handler it inherits.
ZEV_REGISTER_TYPE(CountryWarEnemyMemberTeamZevUIManager)
    .Base<CountryWarMemberTeamZevUIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarEnemyMemberTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
