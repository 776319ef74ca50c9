#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct AddProperty;

class PropertyList final : public ZevCheckedListBase<Ref<AddProperty>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_AddProperty"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
