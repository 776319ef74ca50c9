#pragma once

// The always-attack and tower formation screens ("ui_win_alwaysAttackformation", "ui_win_tongtianformation"):
// generals carry their state from battle to battle, so dead ones cannot be chosen and sort last. The fight
// action gets the line-up with the number of windows its opener steps back.

#include "engine/base/variant.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/mode_formation_rows.h"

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
