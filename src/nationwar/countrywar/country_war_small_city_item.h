#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarCitySituation;
/// One city flag of the small map: sprite 0 the owner's flag.
class CountryWarSmallCityItem final : public Component
{
public:
    Handle<ui::Sprite> m_CityOwnerSprite;

    void Take();
    void BindValue(const Ref<CountryWarCitySituation>& cityInfo);
};
} // namespace zev
