#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBuySilverResult;

/// The ten-shake results, rows of "ui_item_buySilverResult".
class ZevBuySilverResultList final : public ZevListBase<Ref<ZevBuySilverResult>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_buySilverResult"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
