/*
 * Names the row template for the ten-shake results; the list base pairs each result value with a
 * row item of that template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "shop/quick/zev_buy_silver_result_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevBuySilverResult;

/// The ten-shake results, rows of "ui_item_buySilverResult".
class ZevBuySilverResultList final : public ListOf<Ref<ZevBuySilverResult>, ZevBuySilverResultItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_buySilverResult"); }
};
} // namespace zev
