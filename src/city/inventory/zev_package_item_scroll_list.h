#pragma once

#include "city/inventory/zev_package_item_prop.h"
#include "core/ref.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevPackageItemInfo;

class ZevPackageItemScrollList final : public ListOf<Ref<ZevPackageItemInfo>, ZevPackageItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_package"); }
};
} // namespace zev
