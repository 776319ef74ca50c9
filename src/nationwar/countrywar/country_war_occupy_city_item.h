#pragma once

#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
}

/// A city of a war report: its name from the city table. Label 0 the name.
class CountryWarOccupyCityItem final : public ZevListItemBase<int32_t>
{
public:
    Handle<ui::Label> m_CityName;

    void Awake() override;
    void ZevDoBindValue(const int32_t& cityId) override;
};
} // namespace zev
