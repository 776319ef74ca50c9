/*
 * Declares the flag chooser's list: ListOf is given ZevCheckedListBase as its third argument, to
 * go with cells that derive from ZevCheckedItemBase.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_flag_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
/// The flags to choose from, one checked.
class ZevLegionFlagList final
    : public ListOf<Ref<ZevLegionFlag>, ZevLegionFlagItem, ZevCheckedListBase<Ref<ZevLegionFlag>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_chooseFlag"); }
};
} // namespace zev
