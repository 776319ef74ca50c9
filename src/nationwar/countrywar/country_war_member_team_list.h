/*
 * Pairs each team record with a CountryWarMemberTeamItem row; the template named here is the one
 * the defenders' window preloads.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_member_team_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct CountryWarPlayerFormation;

class CountryWarMemberTeamList : public ListOf<Ref<CountryWarPlayerFormation>, CountryWarMemberTeamItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarMemberTeam"); }
};
} // namespace zev
