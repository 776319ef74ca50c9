#include "modes/pvp/zev_rank_reward_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <array>
#include <string>
#include <vector>

namespace zev
{
Component& ZevRankRewardList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevRankRewardItem>())
        return *item;
    return row.AddComponent<ZevRankRewardItem>();
}

void ZevRankRewardList::ZevBindValue(const Ref<ZevRewardRecord>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevRankRewardItem>())
    {
        item->ZevCurrentRank = ZevCurrentBank;
        item->ZevRankHint = ZevRankHint;
        item->ZevRankLabel = ZevRankLabel;
    }
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevRankRewardList);
} // namespace zev
