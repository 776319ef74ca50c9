#include "events/rows/zev_jiang_li_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_jiang_li_item_prop.h"

namespace zev
{
using namespace events;

Component& ZevJiangLiList::EnsureItem(GameObject& row)
{
    return Ensure<ZevJiangLiItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevJiangLiList);
} // namespace zev
