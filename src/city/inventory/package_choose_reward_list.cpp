#include "city/inventory/package_choose_reward_list.h"

#include "city/inventory/package_choose_reward_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
Component& PackageChooseRewardList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<PackageChooseRewardProp>())
        return *item;
    return row.AddComponent<PackageChooseRewardProp>();
}

ZEV_REGISTER_TYPE(PackageChooseRewardList);
} // namespace zev
