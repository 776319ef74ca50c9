/*
 * Declares the list of legions to join, built on the checked list base to match its checked row
 * class.
 */
#pragma once

#include "core/ref.h"
#include "legion/zev_legion_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevLegion;

class ZevLegionList final : public ListOf<Ref<ZevLegion>, ZevLegionItem, ZevCheckedListBase<Ref<ZevLegion>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legion"); }
};
} // namespace zev
