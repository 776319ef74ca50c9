/*
 * Defines the list of own formations with ZevSetTeamItem rows. It opts in to placeholder rows
 * through AddEmptyIfNotFull, and CreateEmptyItem supplies the record for them.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "legion/war/zev_set_team_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;
struct ZevLegionWarFormation;

class ZevSetTeamList final : public ListOf<Ref<ZevLegionWarFormation>, ZevSetTeamItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevLegionWarFormation> CreateEmptyItem() override;
};
} // namespace zev
