/*
 * Fills one reward cell and shows the item's detail on a press. ZevDoBindValue keeps the item's
 * name, and its prefix chooses the frame, the stars, the soul mark and the skill book. OnPress
 * works from the kept name, guarded by isNull, which is true before the first reward and again
 * after a null one.
 */
#include "modes/campaign/zev_explore_reward_item_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/vector.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/campaign/reward_cells.h"
#include "modes/mode_reads.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <climits>
#include <functional>
#include <string>

namespace zev
{
using modekit::Begins;
using modekit::InitialStars;

void ZevExploreRewardItemProp::Awake()
{
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    itemFrame = At(o, &UISpriteContainer::sprites, 1);
    soul = At(o, &ObjectListContainer::pars, 0);
    jinengshu = At(o, &UISpriteContainer::sprites, 2);
    starRoot = At(o, &ObjectListContainer::pars, 1);
    // The count is the third label of the template; these indices follow the order of its
    // containers, so both have to change together.
    count = At(o, &UILabelContainer::labels, 2);
}

void ZevExploreRewardItemProp::ZevDoBindValue(const Ref<ZevRewardItem>& item)
{
    if (!item)
    {
        // Only the flag changes: the widgets keep their earlier look, but the cell no longer
        // reacts to a press.
        isNull = true;
        return;
    }
    itemName = item->itemName;
    isNull = false;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), itemName, true);
    SetActive(soul, Begins(itemName, "soul_") || Begins(itemName, "chip_"));
    // A cell bound before may still hold a general's stars, and only the next branch draws new
    // ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    // The prefix decides: "wujiang_c" gets a head frame and stars, "soul_b" head frame 8 and no
    // stars, and "item_a" an item frame in its drop colour.
    if (Begins(itemName, "wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
        // The stars are drawn relative to the logo's depth, or to 0 without a logo.
        const int32_t logoDepth = logo ? logo->depth : 0;
        ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStars(itemName), logoDepth, Vector3{0, 0, 0},
                                   Vector3{12, 0, 0}, 13, true, true);
    }
    else if (Begins(itemName, "soul_"))
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    else
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(itemName), true);
    // Receives the soul mark and the frame prepared above, so it has to run after both are set.
    WiseSkillRules::LoadWiseskillChip(soul.Get(), itemName, itemFrame.Get(), true);
    if (Begins(itemName, "skill_"))
    {
        // Shown and hidden explicitly, since the cell may have held a different kind of item
        // before.
        SetActive(jinengshu, true);
        if (ui::Sprite* book = jinengshu.Get())
            book->spriteName = ZevDropHelper::ZevjinengshuIcon(itemName).str();
    }
    else
        SetActive(jinengshu, false);
    SetText(count, Text("x" + std::to_string(item->count)));
}

void ZevExploreRewardItemProp::OnPress(bool isDown)
{
    if (isNull)
        return;
    // Press and release are both passed on, told apart by isDown, so the release reaches the popup
    // code too.
    rewardcells::ShowPressedDetail(transform(), itemName, isDown, depth);
}

ZEV_REGISTER_TYPE(ZevExploreRewardItemProp);
} // namespace zev
