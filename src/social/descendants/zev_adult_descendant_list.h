/*
 * Ties the generic ListOf to Descendant values and ZevAdultDescendantItem rows, on top of the
 * checked list base, and supplies the name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "social/descendants/zev_adult_descendant_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct Descendant;

class ZevAdultDescendantList final
    : public ListOf<Ref<Descendant>, ZevAdultDescendantItem, ZevCheckedListBase<Ref<Descendant>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_adultDescendant"); }
};
} // namespace zev
