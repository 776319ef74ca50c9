#include "events/rows/zev_level_gift_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_level_gift_item_prop.h"

namespace zev
{
using namespace events;

Component& ZevLevelGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLevelGiftItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevLevelGiftList);
} // namespace zev
