#pragma once

#include "generals/formation/always_attackformation_zev_ui_manager.h"

namespace zev
{
class tongtianformationZevUIManager
    : public FormationScreenOf<ZevTongTianFormationWuJiang, ZevTongTianFormationWuJiangList,
                               FormationWithWiseSkillZevUIManager<TongTianWuJiangEx>>
{
public:
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeTongTianWuJiang"); }
    /// [fight action, back level (below 1 becomes 1), update action after an optimise].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Locked rows and dead generals.
    bool isSkipSelect(const RowRef& wuJiang) override { return IsLockedOrDead(wuJiang); }
    void SortWuJiangList(List<RowRef>& rows) override { SortByRank(rows, &DeadRank<Row>); }
    void DoFightClick() override { FightWith(FightValues()); }
    /// [names in slot order, back level, strategist ids].
    [[nodiscard]] VariantList FightValues() const { return NamesBackLevelAndSkills(); }

    /// For screens that feed this one another mode's line-up.
    void ShowFormation(const Ref<FormationResp<TongTianWuJiangEx>>& data, const List<Text>& skillIds,
                       Action onFinished);
};
} // namespace zev
