#include "events/carnival/fourth_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/carnival_row_steps.h"
#include "events/carnival/fourth_activity_item_prop.h"

namespace zev
{
using namespace events;

Component& fourthActivityList::EnsureItem(GameObject& row)
{
    return Ensure<fourthActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(fourthActivityList);
} // namespace zev
