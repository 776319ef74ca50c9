#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevApplyRecord;

class ZevLegionApplyList final : public ZevListBase<Ref<ZevApplyRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionapply"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
