/*
 * Declares the formation screen of the exploration, which sits between the exploration window and
 * the grade window. It reuses the shared formation screen and overrides the points where a fixed
 * team size matters: picking, sorting, the fight button and what a click on it does.
 */
#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "modes/campaign/explore_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct FormationWuJiangEx;

// The template arguments choose the slot type, the list type and the row record; loading, binding
// and the chosen team in formationInfo come from the bases.
class exploreformationZevUIManager final : public FormationScreenOf<ZevExploreFormationWuJiang, ZevFormationWuJiangList,
                                                                    FormationBaseZevUIManager<FormationWuJiangEx>>
{
public:
    // Set from the second opening parameter. The team must match it exactly for the fight button
    // to be enabled.
    int32_t wuJiangCount = 0;

    [[nodiscard]] Text ZevgroupName() override { return Text("ExploreFormation"); }
    /// [the action run after a start (ZevExploreFightAction), the number of generals to choose].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    bool isSkipSelect(const RowRef& wuJiang) override;
    // The sort is stable, so rows of equal LockRank keep the order they came in.
    void SortWuJiangList(List<RowRef>& rows) override { StableSortByRank(rows, &LockRank); }
    void LoadFightBtn(int64_t value) override;
    void DoFightClick() override;

    /// Closes the grade window and this one, then hands the chosen generals to the exploration window.
    void ZevOnBack();
    bool ShowHint(const Variant& sender);
    // Gives 0 while no formation has been loaded, so it can be called before the reply arrives.
    [[nodiscard]] int32_t ChosenCount() const;

private:
    // Has to run after the slots are bound, as binding may overwrite what it sets.
    void LockSlots();
};
} // namespace zev
