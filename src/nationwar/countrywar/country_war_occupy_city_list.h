#pragma once

#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
/// The cities taken or lost in a war report, rows "ui_item_CountryWarOccupyCity".
class CountryWarOccupyCityList final : public ZevListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarOccupyCity"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
