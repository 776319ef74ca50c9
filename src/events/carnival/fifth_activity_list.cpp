#include "events/carnival/fifth_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/fifth_activity_item_prop.h"

namespace zev
{
using namespace events;

Component& fifthActivityList::EnsureItem(GameObject& row)
{
    return Ensure<FifthActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(fifthActivityList);
} // namespace zev
