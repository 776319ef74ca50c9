#pragma once

#include "engine/base/variant.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"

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
class limitbossformationZevUIManager final
    : public FormationScreenOf<ZevFormationWuJiang, ZevFormationWuJiangList,
                               FormationWithWiseSkillZevUIManager<FormationWuJiangEx>>
{
public:
    static constexpr int32_t Places = 10;

    Handle<ui::Label> btnLabel;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeWuJiang"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] int32_t MaxWuJiangCount() const override { return Places; }
    void SortWuJiangList(List<RowRef>& rows) override { SortByRank(rows, &LockRank); }
    void DoFightClick() override;

protected:
    [[nodiscard]] int32_t SlotCount() const override { return Places; }
};
} // namespace zev
