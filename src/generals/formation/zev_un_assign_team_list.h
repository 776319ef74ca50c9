#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class ZevUnAssignTeamList final : public ZevListBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangTeamDetail"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
