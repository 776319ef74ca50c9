#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLegionLogVal;

class ZevLegionLogList final : public ZevListBase<Ref<ZevLegionLogVal>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionlog"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
