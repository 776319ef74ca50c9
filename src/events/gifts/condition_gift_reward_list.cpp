#include "events/gifts/condition_gift_reward_list.h"

#include "engine/type_registry.h"
#include "events/gifts/condition_gift_reward_item.h"

namespace zev
{
Component& ConditionGiftRewardList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<ConditionGiftRewardItem>();
    return item ? *item : row.AddComponent<ConditionGiftRewardItem>();
}

ZEV_REGISTER_TYPE(ConditionGiftRewardList);
} // namespace zev
