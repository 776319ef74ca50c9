/*
 * Draws one reward in its cell, or blanks the cell when there is none. Both paths of the bind set
 * the icon, frame, count and badge, so a cell that is bound again shows nothing of its earlier
 * reward.
 */
#include "modes/pvp/zev_rank_reward_item_prop.h"

#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
using modekit::Begins;

void ZevRankRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    frame = At(o, &UISpriteContainer::sprites, 1);
    soul = At(o, &UISpriteContainer::sprites, 2);
    count = At(o, &UILabelContainer::labels, 2);
}

void ZevRankRewardItemProp::ZevBindValue(const Ref<ZevRewardItem>& val)
{
    if (!val)
    {
        isNull = true;
        itemName = Text("");
        SetText(count, "");
        // An empty cell has no item to take a colour from, so -1 is passed in its place.
        ZevStarHelper::ZevBindItemFrame(frame.Get(), -1, true);
        SetActive(icon, false);
        SetActive(soul, false);
        return;
    }
    isNull = false;
    itemName = val->itemName;
    SetActive(icon, true);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->itemName, true);
    SetText(count, "x" + std::to_string(val->count));
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(val->itemName), true);
    // The name's prefix alone decides: "soul_" and "chip_" items show the badge, "money_gold" does
    // not.
    SetActive(soul, Begins(val->itemName, "soul_") || Begins(val->itemName, "chip_"));
    // The soul handle may be empty, so it is tested before its object is taken. The chip call
    // comes after the badge is switched, as it works on that same object.
    GameObject* badge = soul ? &soul->gameObject() : nullptr;
    ZevWiseSkillChip::LoadWiseskillChip(badge, val->itemName, frame.Get(), true);
}

ZEV_REGISTER_TYPE(ZevRankRewardItemProp);
} // namespace zev
