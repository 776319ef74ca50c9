#pragma once

#include "api/formation_records.h"
#include "core/ref.h"
#include "core/text.h"
#include "generals/formation/formation_rows.h"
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
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
