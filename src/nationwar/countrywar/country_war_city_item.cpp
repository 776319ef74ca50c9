/*
 * Shows one city on the war map and passes taps on it to whoever bound it. Awake collects the
 * widgets from the object's containers and hooks up the tap; BindValue then fills them and stores
 * the city and the action that OnCityClick uses. It can be bound again whenever the city changes,
 * while the location mark is switched separately.
 */
#include "nationwar/countrywar/country_war_city_item.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
using situation::SetSprite;
} // namespace

void CountryWarCityItem::Awake()
{
    GameObject& o = gameObject();
    m_CityName = services::At(o, &UILabelContainer::labels, 0);
    m_CityIcon = services::At(o, &UISpriteContainer::sprites, 0);
    m_CityOwnerSprite = services::At(o, &UISpriteContainer::sprites, 1);
    m_CityStatusFx = services::At(o, &UI3DFxContainer::ui3dFx, 0);
    m_FormationLocationFx = services::At(o, &UI3DFxContainer::ui3dFx, 1);
    m_CityClick = services::At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* click = m_CityClick.Get())
    {
        // Bound weakly, so the click wrapper does not call into an item that is gone.
        click->onClick = Weak(*this, &CountryWarCityItem::OnCityClick);
    }
}

void CountryWarCityItem::BindValue(const Ref<CountryWarCity>& cityInfo, ClickAction clickAction)
{
    // Stored even when null: the widgets then keep their last look, and a tap reports null.
    m_CityInfo = cityInfo;
    if (cityInfo)
    {
        SetText(m_CityName, CountryWarCityTableHelper::CityName(cityInfo->cityId));
        SetSprite(m_CityIcon, CountryWarCityTableHelper::CityIconName(cityInfo->cityId).str());
        SetSprite(m_CityOwnerSprite, "ui_guozhan_qizi" + std::to_string(cityInfo->belongToCountry));
        if (UI3DFX* fx = m_CityStatusFx.Get())
        {
            // Play and Stop are called only on a real change, so binding a city in battle again
            // does not restart its effect.
            if (cityInfo->status == 2)
            {
                if (!fx->IsPlaying())
                    fx->Play();
            }
            else if (fx->IsPlaying())
            {
                fx->Stop();
            }
        }
    }
    // Lets a refresh pass just the city without losing the tap action.
    if (clickAction)
        m_ClickAction = std::move(clickAction);
}

void CountryWarCityItem::ShowFormationLocation(bool isShow)
{
    UI3DFX* fx = m_FormationLocationFx.Get();
    if (!fx)
        return;
    // Repeated calls with the same value do nothing, so the mark can be set for every city on each
    // selection.
    if (isShow && !fx->IsPlaying())
        fx->Play();
    else if (!isShow && fx->IsPlaying())
        fx->Stop();
}

void CountryWarCityItem::OnCityClick(Handle<GameObject> /*sender*/)
{
    if (m_ClickAction)
        m_ClickAction(m_CityInfo);
}

ZEV_REGISTER_TYPE(CountryWarCityItem);
} // namespace zev
