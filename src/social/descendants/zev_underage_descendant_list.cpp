/*
 * Registers the list and restarts the countdowns of its rows in one call.
 */
#include "social/descendants/zev_underage_descendant_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

void ZevUnderageDescendantList::ShowTimeRecored()
{
    // Skips rows whose object is gone, that lack the item component or that have no data bound.
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevUnderageDescendantItem>(); item && item->data)
                item->ShowTime();
}

ZEV_REGISTER_TYPE(ZevUnderageDescendantList);
} // namespace zev
