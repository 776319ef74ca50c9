/*
 * Fills one row for a war team and passes its button clicks on to callbacks that the owner of the
 * row sets. Awake looks up the widgets by index and wires the clicks; binding then switches
 * between the empty slot and the detail block according to the team's position. The click methods
 * hand over val, the row's own value, so a callback learns which team was meant.
 */
#include "legion/war/zev_assign_team_item.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/team_row_parts.h"
#include "legion/war/zev_legion_war_team_prop.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wise_skills.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <string>

namespace zev
{
using namespace legion;
using legionwar::Click;
using legionwar::SecondListSlots;

void ZevAssignTeamItem::Awake()
{
    const GameObject& root = gameObject();
    onBtnZevClick = Click(root, 0);
    onDetailZevClick = Click(root, 1);
    // The order matters: entry i is wired to click wrapper 2 + i, so the empty slot comes first
    // and the two move buttons follow.
    void (ZevAssignTeamItem::*clicks[])() = {&ZevAssignTeamItem::ZevDoOnEmptyZevClick, &ZevAssignTeamItem::ZevDoOnClick1,
                                             &ZevAssignTeamItem::ZevDoOnClick2};
    // The member pointer is copied into the lambda because the array ends with Awake, and
    // WhileAlive ties the handler to this row.
    for (size_t i = 0; i < std::size(clicks); ++i)
        if (OnClickWrapper* wrapper = Click(root, 2 + i).Get())
            wrapper->onClick = WhileAlive(*this, [this, click = clicks[i]](Handle<GameObject>) { (this->*click)(); });
    fight = LabelAt(root, 0);
    move1Lbl = LabelAt(root, 1);
    move2Lbl = LabelAt(root, 2);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = Ensure<ZevLegionWarTeamProp>(ObjectAt(root, i));
    removeObj = ObjectAt(root, 5);
    emptyObj = ObjectAt(root, 6);
    detailObj = ObjectAt(root, 7);
    skillSlots = SecondListSlots(root);
}

void ZevAssignTeamItem::ZevDoOnEmptyZevClick()
{
    if (OnEmptyAction)
        OnEmptyAction(val);
}

void ZevAssignTeamItem::ZevDoOnClick1()
{
    if (OnChangeAssignAction_1)
        OnChangeAssignAction_1(val);
}

void ZevAssignTeamItem::ZevDoOnClick2()
{
    if (OnChangeAssignAction_2)
        OnChangeAssignAction_2(val);
}

void ZevAssignTeamItem::ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& team)
{
    // A null team leaves the row showing what it showed before.
    if (!team)
        return;
    if (team->pos == ZevLegionWarFormationPos::None)
    {
        SetActive(emptyObj, true);
        SetActive(detailObj, false);
    }
    else
    {
        SetActive(emptyObj, false);
        SetActive(detailObj, true);
        // The captions name the two positions the team is not in, lower one first: position 1
        // gives 2 and 3, position 2 gives 1 and 3, position 3 gives 1 and 2.
        const int32_t first = team->pos == 1 ? 2 : 1;
        const int32_t second = team->pos == 3 ? 2 : 3;
        SetText(move1Lbl, kit::Loc("legionwar_sendpos_" + std::to_string(first)));
        SetText(move2Lbl, kit::Loc("legionwar_sendpos_" + std::to_string(second)));
        SetText(fight, std::to_string(team->teamFight));
        for (size_t i = 0; i < cells.size(); ++i)
        {
            ZevLegionWarTeamProp* cell = cells[i].Get();
            if (!cell)
                continue;
            // A cell is hidden both past the end of the list and for a null entry within it.
            const bool has = i < team->wujiangs.Count() && team->wujiangs[i];
            cell->gameObject().SetActive(has);
            if (has)
                cell->BindValue(team->wujiangs[i]);
        }
    }
    // Runs for both forms, so the strategist slots follow the team even when it has no position.
    ZevInitWiseSkillInfo(team->wiseskillDatas);
}

void ZevAssignTeamItem::ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  WiseSkillRules::AddPressHelper(skill, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
                              });
}

ZEV_REGISTER_TYPE(ZevAssignTeamItem);
} // namespace zev
