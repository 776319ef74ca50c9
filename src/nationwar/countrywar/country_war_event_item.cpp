/*
 * Draws one event row with name, icon and countdown. Both BindValue overloads go through
 * BindUIInfo, which hides the row when no time is left and otherwise fills it. ShowTime can be
 * called again on its own to refresh the countdown, and hides the row when the time runs out.
 */
#include "nationwar/countrywar/country_war_event_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
std::string EventItemTwoDigits(int64_t value)
{
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

using situation::SetSprite;
} // namespace

void CountryWarEventItem::Awake()
{
    GameObject& o = gameObject();
    m_EventName = services::At(o, &UILabelContainer::labels, 0);
    m_TimeLabel = services::At(o, &UILabelContainer::labels, 1);
    m_EventIcon = services::At(o, &UISpriteContainer::sprites, 0);
    m_EventClickWrapper = services::At(o, &OnClickContainer::onClickWrappers, 0);
}

bool CountryWarEventItem::BindUIInfo(int64_t time, const Text& titleName)
{
    if (time <= 0)
    {
        gameObject().SetActive(false);
        return false;
    }
    gameObject().SetActive(true);
    SetText(m_EventName, titleName);
    ShowTime(time);
    return true;
}

void CountryWarEventItem::BindValue(const Ref<CountryWarWorldEvent>& event)
{
    // The icon is set only when BindUIInfo found time left; eventType 2 picks
    // "ui_guozhan_worldEvent2".
    if (event && BindUIInfo(event->leaveTime, event->eventTitle))
        SetSprite(m_EventIcon, "ui_guozhan_worldEvent" + std::to_string(event->eventType));
}

void CountryWarEventItem::BindValue(const Ref<CountryWarPersonEvent>& event, EventClickAction eventClickAction)
{
    if (!event || !BindUIInfo(event->leaveTime, event->eventTitle))
        return;
    // The lambda keeps its own reference to the event, so a click still works after the caller has
    // let go of it. Binding again replaces the earlier click.
    if (OnClickWrapper* click = m_EventClickWrapper.Get())
        click->onClick = [event, action = std::move(eventClickAction)](Handle<GameObject>)
        {
            if (action)
                action(event);
        };
}

void CountryWarEventItem::ShowTime(int64_t time)
{
    if (time <= 0 || !enabled())
    {
        gameObject().SetActive(false);
        return;
    }
    // Milliseconds become seconds. Hours are not wrapped at a day, so 90,061,000 gives 25, 01 and
    // 01.
    const int64_t seconds = time / 1000;
    const std::string h = EventItemTwoDigits(seconds / 3600);
    const std::string m = EventItemTwoDigits(seconds / 60 % 60);
    const std::string s = EventItemTwoDigits(seconds % 60);
    // Without a Localization instance the time is still shown, as plain h:m:s.
    const Localization* loc = Localization::instance();
    SetText(m_TimeLabel, loc ? loc->GetString(Text("condition_itemTime"), {Text(h), Text(m), Text(s)})
                             : Text(h + ":" + m + ":" + s));
}

ZEV_REGISTER_TYPE(CountryWarEventItem);
} // namespace zev
