/*
 * Shows one city of a war report by looking up the bound city id's name in the city table; Awake
 * has to find the label before a binding can fill it.
 */
#include "nationwar/countrywar/country_war_occupy_city_item.h"

#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/situation_widgets.h"

namespace zev
{
using namespace situation;

void CountryWarOccupyCityItem::Awake()
{
    m_CityName = LabelAt(gameObject(), 0);
}

void CountryWarOccupyCityItem::ZevDoBindValue(const int32_t& cityId)
{
    SetText(m_CityName, CountryWarCityTableHelper::CityName(cityId));
}

ZEV_REGISTER_TYPE(CountryWarOccupyCityItem);
} // namespace zev
