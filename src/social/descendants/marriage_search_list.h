/*
 * Declares the marriage candidate list by tying descendant references to MarriageSearchItem rows
 * and naming the template of those rows.
 */
#pragma once

#include "core/ref.h"
#include "social/descendants/marriage_search_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct Descendant;
class MarriageSearchList final : public ListOf<Ref<Descendant>, MarriageSearchItem, ZevCheckedListBase<Ref<Descendant>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemSearch"); }
};
} // namespace zev
