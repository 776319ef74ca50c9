#pragma once

#include "core/ref.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevLegion;

class ZevLegionList final : public ZevCheckedListBase<Ref<ZevLegion>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legion"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
