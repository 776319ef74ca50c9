/*
 * Fills one reward tier's row from its record. Awake finds the labels, slots and mark by their
 * position in the template, and each bind then rewrites them all, so a reused row keeps nothing of
 * its former tier. The own title must be set before the bind, which is where it is compared.
 */
#include "modes/pvp/crossserver/zev_cross_pvp_rank_reward_prop.h"

#include "city/kit/window_kit.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <string>

namespace zev
{
void ZevCrossPvpRankRewardProp::Awake()
{
    GameObject& o = gameObject();
    official = pvp::LabelAt(o, 0);
    score = pvp::LabelAt(o, 1);
    for (size_t i = 0; i < SlotCount; ++i)
        items[i] = pvp::Ensure<ZevRankRewardItemProp>(pvp::ObjectAt(o, i));
    myOfficialHint = pvp::ObjectAt(o, SlotCount);
}

void ZevCrossPvpRankRewardProp::ZevDoBindValue(const Ref<ZevCrossPvpRewardItem>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetText(official, val->official.str());
    // A negative minScore blanks the condition whatever the rank; otherwise a rank of 1 or more
    // wins over the score. With minScore 500, rank 0 shows 500 and rank 3 shows 3.
    if (val->minScore < 0)
        SetText(score, "");
    else if (val->rank < 1)
        SetText(score, kit::LocFormat("crossPvpScore", {FormatArg(val->minScore)}));
    else
        SetText(score, kit::LocFormat("CrossPVP_rankReward", {FormatArg(val->rank)}));
    for (size_t i = 0; i < SlotCount; ++i)
    {
        // Stays null past the last drop or for a null drop, and is bound even then: with two
        // drops, slots 2 and 3 get null in place of an earlier tier's reward.
        Ref<ZevRewardItem> reward;
        if (i < val->dropItems.Count() && val->dropItems[i])
        {
            reward = MakeRef<ZevRewardItem>();
            reward->itemName = val->dropItems[i]->name;
            reward->count = val->dropItems[i]->count;
        }
        if (ZevRankRewardItemProp* slot = items[i].Get())
            slot->ZevBindValue(reward);
    }
    SetActive(myOfficialHint, val->official == myOfficial);
}

ZEV_REGISTER_TYPE(ZevCrossPvpRankRewardProp);
} // namespace zev
