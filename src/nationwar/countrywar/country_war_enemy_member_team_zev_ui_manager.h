#pragma once

#include "core/ref.h"
#include "nationwar/countrywar/country_war_member_team_zev_ui_manager.h"

namespace zev
{
struct CountryWarAttackReq;
struct CountryWarAttackResp;
struct CountryWarFormation;
struct CountryWarPlayerFormation;
struct CountryWarStartBattleResp;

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
} // namespace zev
