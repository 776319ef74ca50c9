/*
 * Pairs war teams with their row component through ListOf, names the row template and adds one
 * call that redraws the rows' revive countdowns.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_team_formation_item.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/list_of.h"

namespace zev
{
class CountryWarTeamFormationList final : public ListOf<Ref<CountryWarFormation>, CountryWarTeamFormationItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarTeamFormation"); }
    void RefreshReliveTime();
};
} // namespace zev
