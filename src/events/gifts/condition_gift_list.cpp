#include "events/gifts/condition_gift_list.h"

#include "engine/type_registry.h"
#include "events/gifts/condition_gift_prop.h"

namespace zev
{
Component& ConditionGiftList::EnsureItem(GameObject& row)
{
    auto* prop = row.GetComponent<ConditionGiftProp>();
    return prop ? *prop : row.AddComponent<ConditionGiftProp>();
}

ZEV_REGISTER_TYPE(ConditionGiftList);
} // namespace zev
