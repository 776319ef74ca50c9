#pragma once

#include "engine/base/variant.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang_list.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_list.h"

namespace zev
{
/// The fight action of the always-attack and tower screens: [names in slot order, back level, strategist ids],
/// each list a Variant list.
using ModeFormationFight = FormationFightAction;

class alwaysAttackformationZevUIManager final
    : public FormationScreenOf<ZevAlwaysAttackFormationWuJiang, ZevAlwaysAttackFormationWuJiangList,
                               FormationWithWiseSkillZevUIManager<AlwaysAttackWuJiangEx>>
{
public:
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeAlwaysAttackWuJiang"); }
    /// [fight action, back level (below 1 becomes 1)].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Locked rows and dead generals.
    bool isSkipSelect(const RowRef& wuJiang) override { return IsLockedOrDead(wuJiang); }
    void SortWuJiangList(List<RowRef>& rows) override { SortByRank(rows, &DeadRank<Row>); }
    void DoFightClick() override { FightWith(FightValues()); }
    [[nodiscard]] VariantList FightValues() const { return NamesBackLevelAndSkills(); }
};
} // namespace zev
