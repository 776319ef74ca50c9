#include "events/carnival/first_activity_list.h"

#include "engine/type_registry.h"
#include "events/carnival/first_activity_item_prop.h"

namespace zev
{
using namespace events;

Component& firstActivityList::EnsureItem(GameObject& row)
{
    return Ensure<firstActivityItemProp>(row);
}

ZEV_REGISTER_TYPE(firstActivityList);
} // namespace zev
