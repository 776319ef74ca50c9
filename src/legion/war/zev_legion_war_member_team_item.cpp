/*
 * Shows one member's war team in a row: owner, fight value, generals and strategist skills. Awake
 * takes the cells from the first object list on the row and the skill slots from the second, so
 * the order of those two components matters. Binding then shows or hides each cell and hands the
 * generals to the cell components.
 */
#include "legion/war/zev_legion_war_member_team_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/legionwar_memberteam_zev_ui_manager.h"
#include "legion/war/team_row_parts.h"
#include "legion/war/zev_legion_war_team_prop.h"
#include "protocol/messages/legion_war.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionWarMemberTeamItem::Awake()
{
    const GameObject& root = gameObject();
    teamName = LabelAt(root, 0);
    teamFight = LabelAt(root, 1);
    const std::vector<ObjectListContainer*> lists = root.GetComponents<ObjectListContainer>();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // Without any object list the cell handles stay empty.
        cellObjs[i] = lists.empty() ? Handle<GameObject>() : At(lists[0]->pars, i);
        cells[i] = Ensure<ZevLegionWarTeamProp>(cellObjs[i]);
    }
    // A row with a single object list keeps its skill slots as empty handles.
    if (lists.size() > 1)
        for (size_t i = 0; i < skillSlots.size(); ++i)
            skillSlots[i] = At(lists[1]->pars, i);
}

void ZevLegionWarMemberTeamItem::ZevDoBindValue(const Ref<ZevLegionWarMemberFormation>& team)
{
    // A null team leaves the row as it was last bound.
    if (!team)
        return;
    SetPlayerText(teamName, team->nickName.str());
    // A team of fewer than five generals leaves its surplus cells empty.
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // A null entry inside the list hides its cell too, just like a missing one.
        const bool has = i < team->wuJiangs.Count() && team->wuJiangs[i];
        SetActive(cellObjs[i], has);
        if (ZevLegionWarTeamProp* cell = cells[i].Get(); cell && has)
            cell->BindValue(team->wuJiangs[i]);
    }
    // The fight value is worked out from the team by the window's manager, not read from a field
    // here.
    SetText(teamFight, std::to_string(LegionWarMemberTeamZevUIManager::FightOf(*team)));
    InitWiseSkillInfo(team->wiseskillDatas);
}

void ZevLegionWarMemberTeamItem::InitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  // Uses the same tip offset as the rows of the player's own
                                  // teams.
                                  WiseSkillRules::AddPressHelper(skill, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
                              });
}

ZEV_REGISTER_TYPE(ZevLegionWarMemberTeamItem);
} // namespace zev
