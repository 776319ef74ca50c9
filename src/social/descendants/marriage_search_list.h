#pragma once

#include "core/ref.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct Descendant;
class MarriageSearchList final : public ZevCheckedListBase<Ref<Descendant>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemSearch"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
