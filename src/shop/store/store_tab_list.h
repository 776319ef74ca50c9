#pragma once

#include "core/text.h"
#include "shop/store/store_tab_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
/// The store's tabs, one selected; the selection reports the tab key through the detail action.
class StoreTabList final : public ListOf<Text, StoreTabItem, ZevCheckedListBase<Text>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_storeTab"); }
};
} // namespace zev
