/*
 * Adapts the shared formation list to melee records by answering four questions for it: the row
 * template, whether to pad, which component a row carries and what a padding record looks like.
 */
#pragma once

#include "api/formation_records.h"
#include "core/ref.h"
#include "core/text.h"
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
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_formation_limit_list.h"
#include "modes/pvp/melee/zev_melee_pvp_limit_item.h"

namespace zev
{
/// The melee candidate list ("ui_item_meleepvpformationwujiang" rows), filled up with locked filler rows.
class MeleePVPFormationWuJiangList final : public ZevFormationBaseList<ZevMeleePVPWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleepvpformationwujiang"); }
    // Works together with CreateEmptyItem: true asks for padding, and that method builds the
    // records used for it.
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    // Each call returns a newly made record, so fillers share no state and changing one leaves the
    // others as they were.
    Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
