#pragma once

#include "engine/base/variant.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"

#include <vector>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// The ten-place boss formation "ui_win_limitbossformation" of the limited boss and the guild boss.
/// Parameters: [ZevFormation, fight action (pveformationZevUIManager::FightAction) or none, caption, condition
/// (pveformationZevUIManager::Condition) or none]. Without a fight action it saves the line-up and steps back,
/// whether the save worked or not (the facade shows a failure).
class limitbossformationZevUIManager final : public FormationWithWiseSkillZevUIManager<FormationWuJiangEx>
{
public:
    static constexpr int32_t Places = 10;

    Handle<ui::Label> btnLabel;
    Handle<ZevFormationWuJiangList> list;
    std::vector<Handle<ZevFormationWuJiang>> formationWuJs;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeWuJiang"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void LoadTemplateValues() override;
    [[nodiscard]] int32_t MaxWuJiangCount() const override { return Places; }
    void SortWuJiangList(List<RowRef>& rows) override;
    void DoFightClick() override;
    void ZevChangeFormation();
    void OnwiseSkillcloseBtnZevClick(const Variant& sender);
};
} // namespace zev
