/*
 * A list of member team rows that adds just the template name; the row handling comes from ListOf
 * and the item class.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "legion/war/zev_legion_war_member_team_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;
struct ZevLegionWarMemberFormation;

class ZevLegionWarMemberTeamList final : public ListOf<Ref<ZevLegionWarMemberFormation>, ZevLegionWarMemberTeamItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
};
} // namespace zev
