#include "events/carnival/second_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/second_activity_item_prop.h"

namespace zev
{
using namespace events;

Component& secondActivityList::EnsureItem(GameObject& row)
{
    return Ensure<secondActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(secondActivityList);
} // namespace zev
