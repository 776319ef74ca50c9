#pragma once

#include "engine/base/variant.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// The ba-zhen-tu team "ui_win_BaZhenTuFormation": five places, the strategist skills and the selected array's
/// conditions in a panel that starts folded at each opening. Parameters: [ZevFormation, fight action
/// (a shared std::function<void(const VariantList&)>), caption, condition or none, conditions text]. Nothing
/// is saved: the fight action gets [names per place, strategist-skill ids].
class BaZhenTuFormationZevUIManager final
    : public FormationScreenOf<ZevBaZhenTuFormationWuJiang, ZevFormationWuJiangList,
                               FormationWithWiseSkillZevUIManager<FormationWuJiangEx>>
{
public:
    using Condition = FormationCondition;

    Handle<ui::Label> limitLabel, btnLabel;
    Handle<GameObject> content;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("BaZhenTuFormation"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SortWuJiangList(List<RowRef>& rows) override { SortByRank(rows, &LockRank); }
    void DoFightClick() override { FightWith(NamesAndSkills()); }
    void OnStretchZevClick(const Variant& sender);
    void OnLimitBtnZevClick(const Variant& sender);
};
} // namespace zev
