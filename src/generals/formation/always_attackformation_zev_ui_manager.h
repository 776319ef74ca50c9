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
/// The fight action of both screens: [names in slot order, back level, strategist ids], each list a Variant
/// list; it travels as Variant::Shared of a shared function.
using ModeFormationFight = std::function<void(const VariantList&)>;

class alwaysAttackformationZevUIManager final : public FormationWithWiseSkillZevUIManager<AlwaysAttackWuJiangEx>
{
public:
    Handle<ZevAlwaysAttackFormationWuJiangList> list;
    std::vector<Handle<ZevAlwaysAttackFormationWuJiang>> formationWuJs;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeAlwaysAttackWuJiang"); }
    /// [fight action, back level (below 1 becomes 1)].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void LoadTemplateValues() override;
    /// Locked rows and dead generals.
    bool isSkipSelect(const RowRef& wuJiang) override;
    void SortWuJiangList(List<RowRef>& rows) override;
    void DoFightClick() override;
    [[nodiscard]] VariantList FightValues() const;
    void OnwiseSkillcloseBtnZevClick(const Variant& sender);
};
} // namespace zev
