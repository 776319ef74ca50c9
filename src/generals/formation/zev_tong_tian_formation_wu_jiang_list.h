#pragma once

#include "generals/formation/formation_widgets.h"

namespace zev
{
/// The tower candidates (rows "ui_item_tongtianformationwujiang"), filled up with locked rows.
class ZevTongTianFormationWuJiangList final : public ZevFormationBaseList<TongTianWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_tongtianformationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<TongTianWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
