/*
 * Passes a tick of the map's clock on to the rows, skipping those already destroyed or without the
 * item component.
 */
#include "nationwar/countrywar/country_war_world_event_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void CountryWarWorldEventList::ShowTime()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* o = row.Get())
            if (CountryWarWorldEventItem* item = o->GetComponent<CountryWarWorldEventItem>())
                item->ShowTime();
}

ZEV_REGISTER_TYPE(CountryWarWorldEventList);
} // namespace zev
