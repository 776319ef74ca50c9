#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct Descendant;

class ZevUnderageDescendantList final : public ZevCheckedListBase<Ref<Descendant>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_underageDescendant"); }
    Component& EnsureItem(GameObject& row) override;
    /// Restarts the countdown of every row that holds a descendant.
    void ShowTimeRecored();
};
} // namespace zev
