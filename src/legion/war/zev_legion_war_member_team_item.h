#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
class GameObject;
class ZevLegionWarTeamProp;
struct ZevLegionWarMemberFormation;
struct ZevWiseSkillData;
/// A lane team's row ("ui_item_playerWujiangTeam"): labels 0 owner, 1 fight; objects 0-4 of the first object
/// list the general cells, 0-2 of the second the strategist slots.
class ZevLegionWarMemberTeamItem final : public ZevListItemBase<Ref<ZevLegionWarMemberFormation>>
{
public:
    Handle<ui::Label> teamName, teamFight;
    std::array<Handle<GameObject>, 5> cellObjs;
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarMemberFormation>& team) override;
    void InitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};
} // namespace zev
