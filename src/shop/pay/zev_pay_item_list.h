#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "shop/pay/zev_pay_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevGiftItem;

/// The recharge list of the pay window, rows of "ui_item_pay".
class ZevPayItemList final : public ListOf<Ref<ZevGiftItem>, ZevPayItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pay"); }
};
} // namespace zev
