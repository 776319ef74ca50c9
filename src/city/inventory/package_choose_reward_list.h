#pragma once

#include "core/ref.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevRewardItem;

class PackageChooseRewardList final : public ZevCheckedListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_packageChooseItem"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
