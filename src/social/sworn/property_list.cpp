#include "social/sworn/property_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/sworn/property_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& PropertyList::EnsureItem(GameObject& row)
{
    if (PropertyItem* item = row.GetComponent<PropertyItem>())
        return *item;
    return row.AddComponent<PropertyItem>();
}

ZEV_REGISTER_TYPE(PropertyList);
} // namespace zev
