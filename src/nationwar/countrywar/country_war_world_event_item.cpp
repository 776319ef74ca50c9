/*
 * Makes a world event row a thin shell around the event card: binding and time display are passed
 * on to the card, and a row without a card ignores both.
 */
#include "nationwar/countrywar/country_war_world_event_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"

namespace zev
{
void CountryWarWorldEventItem::Awake()
{
    m_EventItem = situation::Ensure<CountryWarEventItem>(services::ObjectAt(gameObject(), 0));
    // The row takes over the card's own click wrapper, so the card needs no second click target.
    if (CountryWarEventItem* card = m_EventItem.Get())
        onDetailZevClick = card->m_EventClickWrapper;
}

void CountryWarWorldEventItem::ZevDoBindValue(const Ref<CountryWarWorldEvent>& event)
{
    if (CountryWarEventItem* card = m_EventItem.Get())
        card->BindValue(event);
}

void CountryWarWorldEventItem::ShowTime()
{
    // val is empty until an event is bound.
    if (CountryWarEventItem* card = m_EventItem.Get(); card && val)
        card->ShowTime(val->leaveTime);
}

ZEV_REGISTER_TYPE(CountryWarWorldEventItem);
} // namespace zev
