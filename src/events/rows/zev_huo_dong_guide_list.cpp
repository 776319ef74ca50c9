#include "events/rows/zev_huo_dong_guide_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_guide_item_prop.h"

namespace zev
{
using namespace events;

Component& ZevHuoDongGuideList::EnsureItem(GameObject& row)
{
    return Ensure<ZevHuoDongGuideItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevHuoDongGuideList);
} // namespace zev
