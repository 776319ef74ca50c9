#pragma once

#include "engine/base/variant.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang_list.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_list.h"

#include <functional>
#include <vector>

namespace zev
{
class tongtianformationZevUIManager : public FormationWithWiseSkillZevUIManager<TongTianWuJiangEx>
{
public:
    Handle<ZevTongTianFormationWuJiangList> list;
    std::vector<Handle<ZevTongTianFormationWuJiang>> formationWuJs;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeTongTianWuJiang"); }
    /// [fight action, back level (below 1 becomes 1), update action after an optimise].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void LoadTemplateValues() override;
    bool isSkipSelect(const RowRef& wuJiang) override;
    void SortWuJiangList(List<RowRef>& rows) override;
    void DoFightClick() override;
    [[nodiscard]] VariantList FightValues() const;
    void OnwiseSkillcloseBtnZevClick(const Variant& sender);

    // For screens that feed this one another mode's line-up.
    /// The fight action and the back level (below 1 becomes 1) of parameters 0 and 1.
    void TakeFightParameters(const Pars& pars);
    void ShowFormation(const Ref<FormationResp<TongTianWuJiangEx>>& data, const List<Text>& skillIds,
                       Action onFinished);
};
} // namespace zev
