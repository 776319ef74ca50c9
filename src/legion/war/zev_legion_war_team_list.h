/*
 * Defines the list of guild-war teams with ZevLegionWarTeamItem cells on top of the checked list
 * base; the class itself supplies only the template name.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "legion/war/zev_legion_war_team_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevLegionWarTeam;

class ZevLegionWarTeamList final
    : public ListOf<Ref<ZevLegionWarTeam>, ZevLegionWarTeamItem, ZevCheckedListBase<Ref<ZevLegionWarTeam>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarteam"); }
};
} // namespace zev
