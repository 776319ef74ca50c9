#pragma once

#include "generals/formation/formation_widgets.h"

namespace zev
{
/// The always-attack candidates (rows "ui_item_alwaysattackformationwujiang"), filled up with locked rows.
class ZevAlwaysAttackFormationWuJiangList final : public ZevFormationBaseList<AlwaysAttackWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_alwaysattackformationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
