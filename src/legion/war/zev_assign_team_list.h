/*
 * A list of war team rows that names the row template, asks for empty rows when it is not full and
 * carries the callbacks its rows call. CreateEmptyItem makes a new formation on each call, so
 * empty rows share no object.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "generals/formation/zev_formation_ex.h"
#include "legion/war/zev_assign_team_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;

class ZevAssignTeamList final : public ListOf<Ref<ZevUnAssignTeamFormation>, ZevAssignTeamItem>
{
public:
    ZevTeamAction ZevOnEmptyAction, ZevOnChangeAssignAction_1, ZevOnChangeAssignAction_2;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionWujiangTeam"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevUnAssignTeamFormation> CreateEmptyItem() override { return MakeRef<ZevUnAssignTeamFormation>(); }
    void BindCell(const Ref<ZevUnAssignTeamFormation>& val, ZevAssignTeamItem& item) override;
};
} // namespace zev
