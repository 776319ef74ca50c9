#include "social/descendants/zev_adult_descendant_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/zev_adult_descendant_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& ZevAdultDescendantList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevAdultDescendantItem>())
        return *item;
    return row.AddComponent<ZevAdultDescendantItem>();
}

ZEV_REGISTER_TYPE(ZevAdultDescendantList);
} // namespace zev
