#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevPackageItemInfo;

class ZevPackageItemScrollList final : public ZevListBase<Ref<ZevPackageItemInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_package"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
