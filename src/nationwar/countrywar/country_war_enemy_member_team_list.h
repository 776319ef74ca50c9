#pragma once

#include "core/text.h"
#include "nationwar/countrywar/country_war_member_team_list.h"

namespace zev
{
/// The member team list of the hostile teams' window, on the hostile row template.
class CountryWarEnemyMemberTeamList final : public CountryWarMemberTeamList
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarEnemyMemberTeam"); }
};
} // namespace zev
