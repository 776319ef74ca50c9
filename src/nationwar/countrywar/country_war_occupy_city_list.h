#pragma once

#include "core/text.h"
#include "nationwar/countrywar/country_war_occupy_city_item.h"
#include "ui/lists/list_of.h"

#include <cstdint>

namespace zev
{
/// The cities taken or lost in a war report, rows "ui_item_CountryWarOccupyCity".
class CountryWarOccupyCityList final : public ListOf<int32_t, CountryWarOccupyCityItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarOccupyCity"); }
};
} // namespace zev
