#include "events/carnival/third_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/carnival_row_steps.h"
#include "events/carnival/third_activity_item_prop.h"

namespace zev
{
using namespace events;

Component& thirdActivityList::EnsureItem(GameObject& row)
{
    return Ensure<thirdActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(thirdActivityList);
} // namespace zev
