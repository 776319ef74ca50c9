/*
 * Declares the list that shows added properties as PropertyItem rows, naming only the row template
 * and leaving the rest to its bases.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "social/sworn/property_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct AddProperty;

class PropertyList final : public ListOf<Ref<AddProperty>, PropertyItem, ZevCheckedListBase<Ref<AddProperty>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_AddProperty"); }
};
} // namespace zev
