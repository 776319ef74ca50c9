#include "events/sign/zev_sign_reward_scroll_list.h"

#include "engine/type_registry.h"
#include "events/sign/zev_sign_reward_prop.h"

namespace zev
{
Component& ZevSignRewardScrollList::EnsureItem(GameObject& row)
{
    auto* prop = row.GetComponent<ZevSignRewardProp>();
    return prop ? *prop : row.AddComponent<ZevSignRewardProp>();
}

ZEV_REGISTER_TYPE(ZevSignRewardScrollList);
} // namespace zev
