/*
 * Shows which country owns a city by choosing a sprite name from the country's number; Take must
 * run before BindValue, which skips an unresolved sprite.
 */
#include "nationwar/countrywar/country_war_small_city_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"

namespace zev
{
using namespace situation;

void CountryWarSmallCityItem::Take()
{
    m_CityOwnerSprite = SpriteAt(gameObject(), 0);
}

void CountryWarSmallCityItem::BindValue(const Ref<CountryWarCitySituation>& cityInfo)
{
    if (!cityInfo)
        return;
    // For example, a belongToCountry of 2 selects "ui_guozhan_qizi2".
    if (ui::Sprite* flag = m_CityOwnerSprite.Get())
        flag->spriteName = "ui_guozhan_qizi" + std::to_string(cityInfo->belongToCountry);
}

ZEV_REGISTER_TYPE(CountryWarSmallCityItem);
} // namespace zev
