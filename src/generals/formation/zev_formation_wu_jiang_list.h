#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The campaign's candidate list (rows "ui_item_formationwujiang"), filled up with locked filler rows.
class ZevFormationWuJiangList final : public ZevFormationBaseList<FormationWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_formationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<FormationWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
