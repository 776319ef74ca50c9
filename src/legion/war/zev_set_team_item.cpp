/*
 * Shows one own formation as a row: lane title, total fight, up to five generals and the
 * strategist skills, or the empty look for a placeholder. Awake finds the widgets by slot index;
 * ZevDoBindValue then looks up each general by its key in the player's cache, fills the cells and
 * sums the fights, and finally hands the skills to ZevInitWiseSkillInfo.
 */
#include "legion/war/zev_set_team_item.h"

#include "api/generals/generals_api.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/team_row_parts.h"
#include "legion/war/zev_legion_war_team_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wise_skills.h"

#include <cstdint>
#include <string>

namespace zev
{
using namespace legion;
using legionwar::Click;
using legionwar::SecondListSlots;

void ZevSetTeamItem::Awake()
{
    const GameObject& root = gameObject();
    laneTitle = LabelAt(root, 0);
    fight = LabelAt(root, 1);
    onBtnZevClick = Click(root, 0);
    onDetailZevClick = Click(root, 1);
    // Objects 0 to 4 are the general cells, which is why the detail and empty objects start at 5.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = Ensure<ZevLegionWarTeamProp>(ObjectAt(root, i));
    detailObj = ObjectAt(root, 5);
    emptyObj = ObjectAt(root, 6);
    skillSlots = SecondListSlots(root);
}

void ZevSetTeamItem::ZevDoBindValue(const Ref<ZevLegionWarFormation>& f)
{
    if (!f)
        return;
    const List<Ref<ZevWiseSkillData>> skills = f->formation ? f->formation->wiseSkillDatas : nullptr;
    // A position of -1 is the placeholder made by ZevSetTeamList::CreateEmptyItem.
    if (f->pos == -1)
    {
        SetActive(detailObj, false);
        SetActive(emptyObj, true);
    }
    else
    {
        SetActive(detailObj, true);
        SetActive(emptyObj, false);
        SetText(laneTitle, kit::Loc("legionwar_pos_" + std::to_string(f->pos)));
        const ZevHttpWrapper* facade = Facade();
        int64_t sum = 0;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            // A formation with fewer than five generals gives empty keys for the remaining slots,
            // and their cells are hidden below.
            const Text key = f->formation && i < f->formation->wuJiangs.Count() ? f->formation->wuJiangs[i] : Text("");
            const Ref<WuJiangBase> general = facade && !key.IsNullOrEmpty() ? ZevGetWuJiang(*facade, key) : nullptr;
            if (ZevLegionWarTeamProp* cell = cells[i].Get())
            {
                cell->gameObject().SetActive(general != nullptr);
                if (general)
                    cell->BindValue(general);
            }
            // Stands outside the cell check, so a general counts towards the total even when its
            // cell is missing from the template.
            if (general && facade)
                sum += general->Fight(facade->WuJiangSource());
        }
        const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(skills);
        // The coefficient is applied once to the whole sum and then truncated. Two generals of
        // 1003 at 1.25 give 2507, where the team model, truncating each general, gets 2506.
        SetText(fight, std::to_string(static_cast<int64_t>(static_cast<double>(sum) * coefficient)));
    }
    // Runs for placeholders too, so the skill slots are bound again whichever look the row takes.
    ZevInitWiseSkillInfo(skills);
}

void ZevSetTeamItem::ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  WiseSkillRules::AddPressHelper(skill->skillId, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarSetTeamItem);
                              });
}

ZEV_REGISTER_TYPE(ZevSetTeamItem);
} // namespace zev
