/*
 * Sets up the inventory grid by overriding three hooks of its list base: the template its cells
 * come from, the request to pad a grid that isn't full, and the item put in the padding.
 */
#pragma once

#include "city/inventory/zev_package_content_prop.h"
#include "core/ref.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevPackageItemInfo;

/// The inventory grid, padded with empty cells.
class ZevPackageContentList final
    : public ListOf<Ref<ZevPackageItemInfo>, ZevPackageContentProp, ZevCheckedListBase<Ref<ZevPackageItemInfo>>>
{
public:
    Ref<ZevPackageItemInfo> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_package_content"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
};
} // namespace zev
