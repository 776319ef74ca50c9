#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevGiftItem;

/// The recharge list of the pay window, rows of "ui_item_pay".
class ZevPayItemList final : public ZevListBase<Ref<ZevGiftItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pay"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
