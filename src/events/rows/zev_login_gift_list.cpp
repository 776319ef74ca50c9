#include "events/rows/zev_login_gift_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_login_gift_item_prop.h"

namespace zev
{
using namespace events;

Component& ZevLoginGiftList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLoginGiftItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevLoginGiftList);
} // namespace zev
