#include "social/descendants/zev_master_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/zev_master_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& ZevMasterList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<ZevMasterItem>();
    return item ? *item : row.AddComponent<ZevMasterItem>();
}

ZEV_REGISTER_TYPE(ZevMasterList);
} // namespace zev
