#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLegionActivity;

class ZevLegionActivityList final : public ZevListBase<Ref<ZevLegionActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionActivity"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
