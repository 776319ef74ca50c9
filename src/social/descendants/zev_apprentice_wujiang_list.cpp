#include "social/descendants/zev_apprentice_wujiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/zev_apprentice_wujiang_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& ZevApprenticeWujiangList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<ZevApprenticeWujiangItem>();
    return item ? *item : row.AddComponent<ZevApprenticeWujiangItem>();
}

ZEV_REGISTER_TYPE(ZevApprenticeWujiangList);
} // namespace zev
