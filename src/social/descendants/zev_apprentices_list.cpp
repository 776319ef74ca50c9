#include "social/descendants/zev_apprentices_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/zev_apprentices_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& ZevApprenticesList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<ZevApprenticesItem>();
    return item ? *item : row.AddComponent<ZevApprenticesItem>();
}

ZEV_REGISTER_TYPE(ZevApprenticesList);
} // namespace zev
