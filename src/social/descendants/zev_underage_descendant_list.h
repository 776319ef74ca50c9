#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "social/descendants/zev_underage_descendant_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct Descendant;

class ZevUnderageDescendantList final
    : public ListOf<Ref<Descendant>, ZevUnderageDescendantItem, ZevCheckedListBase<Ref<Descendant>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_underageDescendant"); }
    /// Restarts the countdown of every row that holds a descendant.
    void ShowTimeRecored();
};
} // namespace zev
