#pragma once

// The campaign formation screen "ui_win_pveformation": the player's own generals, five slots, three
// strategist slots and the boss slot. Openers pass a stored formation, a fight action and the fight
// button's caption; the screen hands the line-up back to the action, or saves it itself when opened
// without one.

#include "engine/base/variant.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"

#include <functional>
#include <memory>

namespace zev
{
struct ZevFormation;

class pveformationZevUIManager final : public FormationScreenOf<ZevFormationWuJiang, ZevFormationWuJiangList,
                                                                FormationWithWiseSkillZevUIManager<FormationWuJiangEx>>
{
public:
    /// The parameters' function types; each travels as Variant::Shared of a shared function.
    /// The fight action gets [names in slot order, strategist ids, strategist records], each a Variant list.
    using FightAction = FormationFightAction;
    using Condition = FormationCondition;
    /// Gets the names the five slots show (empty for an empty slot); shows its own messages.
    using FormationCheck = std::function<bool(const List<Text>&)>;
    using UpdateAction = std::function<void()>;

    Handle<ui::Label> btnLabel;
    FormationCheck formationCheck;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeWuJiang"); }
    /// [formation or script table, fight action or (with exactly three) script function, caption,
    /// condition, formation check, update action, no optimise, empty line-up allowed].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void LoadFightBtn(int64_t value) override;
    void SortWuJiangList(List<RowRef>& rows) override { SortByRank(rows, &LockRank); }
    bool CheckHasFormationWujiang() override;
    void DoFightClick() override;

    /// The three values the fight action and the script function get.
    [[nodiscard]] VariantList FightValues() const;

private:
    void Show(const Ref<ZevFormation>& formation, const Condition& condition, Action onFinished);
};
} // namespace zev
