/*
 * Fills the city and event items of the country war map from the war's records. Awake fetches the
 * labels, sprites, effects and click wrappers from the object's containers by position and keeps
 * handles; the bind methods write through those handles and pass over one that has no object. A
 * click hands the bound record to the action the caller supplied. Awake must therefore have run
 * before a bind can show anything.
 */
#include "nationwar/countrywar/country_war_items.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
void SetLabel(const Handle<ui::Label>& label, const Text& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text.str());
}

void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}

// Pads to at least two digits and never cuts: 7 gives "07", 125 stays "125".
std::string TwoDigits(int64_t value)
{
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}
} // namespace

// The indexes are a contract with the template: reordering its sprites or effects would swap the
// icon with the owner flag, or the status effect with the location effect.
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
        click->onClick = Weak(*this, &CountryWarCityItem::OnCityClick);
    }
}

// A null city replaces the stored one but leaves the previous city's look in place.
void CountryWarCityItem::BindValue(const Ref<CountryWarCity>& cityInfo, ClickAction clickAction)
{
    m_CityInfo = cityInfo;
    if (cityInfo)
    {
        SetLabel(m_CityName, CountryWarCityTableHelper::CityName(cityInfo->cityId));
        SetSprite(m_CityIcon, CountryWarCityTableHelper::CityIconName(cityInfo->cityId).str());
        SetSprite(m_CityOwnerSprite, "ui_guozhan_qizi" + std::to_string(cityInfo->belongToCountry));
        if (UI3DFX* fx = m_CityStatusFx.Get())
        {
            if (cityInfo->status == 2)
            {
                // Binding may repeat while the status stays 2; the check keeps a running effect
                // from being started again.
                if (!fx->IsPlaying())
                    fx->Play();
            }
            else if (fx->IsPlaying())
            {
                fx->Stop();
            }
        }
    }
    // An empty action keeps the earlier one, so a refresh can bind new data alone.
    if (clickAction)
        m_ClickAction = std::move(clickAction);
}

void CountryWarCityItem::ShowFormationLocation(bool isShow)
{
    UI3DFX* fx = m_FormationLocationFx.Get();
    if (!fx)
        return;
    if (isShow && !fx->IsPlaying())
        fx->Play();
    else if (!isShow && fx->IsPlaying())
        fx->Stop();
}

void CountryWarCityItem::OnCityClick(Handle<GameObject> /*sender*/)
{
    // Both are read at click time, so a rebind needs no new click handler.
    if (m_ClickAction)
        m_ClickAction(m_CityInfo);
}

void CountryWarEventItem::Awake()
{
    GameObject& o = gameObject();
    m_EventName = services::At(o, &UILabelContainer::labels, 0);
    m_TimeLabel = services::At(o, &UILabelContainer::labels, 1);
    m_EventIcon = services::At(o, &UISpriteContainer::sprites, 0);
    m_EventClickWrapper = services::At(o, &OnClickContainer::onClickWrappers, 0);
}

// False means the time has run out and the item is hidden; callers then skip the rest of the
// binding.
bool CountryWarEventItem::BindUIInfo(int64_t time, const Text& titleName)
{
    if (time <= 0)
    {
        gameObject().SetActive(false);
        return false;
    }
    // An earlier bind or countdown may have hidden the item.
    gameObject().SetActive(true);
    SetLabel(m_EventName, titleName);
    ShowTime(time);
    return true;
}

void CountryWarEventItem::BindValue(const Ref<CountryWarWorldEvent>& event)
{
    if (event && BindUIInfo(event->leaveTime, event->eventTitle))
        SetSprite(m_EventIcon, "ui_guozhan_worldEvent" + std::to_string(event->eventType));
}

void CountryWarEventItem::BindValue(const Ref<CountryWarPersonEvent>& event, EventClickAction eventClickAction)
{
    if (!event || !BindUIInfo(event->leaveTime, event->eventTitle))
        return;
    if (OnClickWrapper* click = m_EventClickWrapper.Get())
        click->onClick = [event, action = std::move(eventClickAction)](Handle<GameObject>)
        {
            if (action)
                action(event);
        };
}

// Takes milliseconds and drops the fraction: 3725999 gives 3725 seconds, shown as 01, 02 and 05.
// Hours are not wrapped at 24.
void CountryWarEventItem::ShowTime(int64_t time)
{
    if (time <= 0 || !enabled())
    {
        gameObject().SetActive(false);
        return;
    }
    const int64_t seconds = time / 1000;
    const std::string h = TwoDigits(seconds / 3600);
    const std::string m = TwoDigits(seconds / 60 % 60);
    const std::string s = TwoDigits(seconds % 60);
    const Localization* loc = Localization::instance();
    SetLabel(m_TimeLabel, loc ? loc->GetString(Text("condition_itemTime"), {Text(h), Text(m), Text(s)})
                              : Text(h + ":" + m + ":" + s));
}

ZEV_REGISTER_TYPE(CountryWarCityItem);
ZEV_REGISTER_TYPE(CountryWarEventItem);
} // namespace zev
