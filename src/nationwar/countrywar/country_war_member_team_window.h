#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct CountryWarAttackReq;
struct CountryWarAttackResp;
struct CountryWarCity;
struct CountryWarFormation;
struct CountryWarPlayerFormation;
struct CountryWarPlayerFormationResp;
struct CountryWarStartBattleResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A team standing in a city: labels 0 name, 1 level, 2 fight, 3 force; sprites 0 the head, 1 its frame; clicks
/// 0 the row (detail) and 1 its button, when the template has them.
class CountryWarMemberTeamItem final : public ZevListItemBase<Ref<CountryWarPlayerFormation>>
{
public:
    Handle<ui::Label> m_PlayerName, m_PlayerLevel, m_PlayeFight, m_PlayerForce;
    Handle<ui::Sprite> m_PlayerIcon, m_PlayerHeadFrame;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarPlayerFormation>& team) override;
};

/// Kept for the enemy row template, which names it; it has nothing to do.
class CountryWarEnemyMemberTeamItem final : public Behaviour
{
};

class CountryWarMemberTeamList : public ZevListBase<Ref<CountryWarPlayerFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarMemberTeam"); }
    Component& EnsureItem(GameObject& row) override;
};

class CountryWarEnemyMemberTeamList final : public CountryWarMemberTeamList
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarEnemyMemberTeam"); }
};

/// A marching team's marker; nothing creates it yet.
class CountryWarPlayerFormationMoveItem final : public Behaviour
{
public:
    Handle<GameObject> m_MoveSkeleton, m_MoveTween;

    void Awake() override;
    void BindValue() {}
    void TeamArrived() {}
};

/// "ui_win_CountryWarMemberTeam": the defenders of a city, opened by the city detail with [city, reply]. Object 0
/// carries the list; labels 0 the city's name, 1 the number of teams. Its rows only inform.
class CountryWarMemberTeamZevUIManager : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarMemberTeam";

    Handle<CountryWarMemberTeamList> m_MemberList;
    Text m_TeamItemTemplateName = Text("ui_item_CountryWarMemberTeam");
    Handle<GameObject> m_MemberListObj;
    Handle<ui::Label> m_CityTitle, m_TeamCount;
    Ref<CountryWarCity> m_CityInfo;
    Ref<CountryWarPlayerFormationResp> m_MemberTeamResp;
    int32_t m_MemberType = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    virtual void InitOtherUIInfo();

    void BindValue();
    void OnCloseBtnZevClick(const Variant& sender);
};

/// "ui_win_CountryWarEnemyMemberTeam": the hostile teams of a city, opened with [city, reply, own war team]. A
/// row's body starts a fought battle, its button a strike; both need an army token.
class CountryWarEnemyMemberTeamZevUIManager final : public CountryWarMemberTeamZevUIManager
{
public:
    Ref<CountryWarFormation> m_MyFormation;

    [[nodiscard]] Text ZevgroupName() override { return Text("CountryWarEnemyMemberTeam"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void InitOtherUIInfo() override;

    /// False after the no-token toast.
    [[nodiscard]] bool ArmyTokenEnough() const;
    /// The player's own or the allied country holds the city.
    [[nodiscard]] bool IsDefense() const;
    /// The engagement request for `team`; the generals ride along only for a fought battle.
    [[nodiscard]] Ref<CountryWarAttackReq> AttackReq(const CountryWarPlayerFormation& team, bool withWuJiangs) const;

    void OnFightClick(const Ref<CountryWarPlayerFormation>& team);
    void OnStrikeClick(const Ref<CountryWarPlayerFormation>& team);

private:
    void OnStartBattle(const Ref<CountryWarPlayerFormation>& team, const Ref<CountryWarAttackReq>& req,
                       const Ref<CountryWarStartBattleResp>& reply);
    void OnStrike(const Ref<CountryWarAttackResp>& reply);
};

/// An older, smaller member window that nothing opens.
class CountryWarMemberTeamBaseUIManager : public UIManager
{
public:
    Handle<CountryWarMemberTeamList> m_MemberList;
    Text m_TeamItemTemplateName = Text("ui_item_CountryWarMemberTeam");
    Handle<GameObject> m_MemberListObj;
    Handle<ui::Label> m_TeamCount;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    virtual void AddMemberListComponent();
    void BindValue() {}
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
