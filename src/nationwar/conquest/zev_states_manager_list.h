#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevStateItem;

class ZevStatesManagerList final : public ZevCheckedListBase<Ref<ZevStateItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerState"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
