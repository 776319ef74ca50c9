/*
 * Draws one general in a formation cell, or the empty cell when the name is empty. Awake finds the
 * widgets by container position, and ZevBindValue then writes all of them in both cases, so a cell
 * that is bound again shows nothing of the general before.
 */
#include "modes/pvp/arena/zev_pvp_wu_jiang_item.h"

#include "core/ref.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{

void ZevPVPWuJiangItem::Awake()
{
    GameObject& o = gameObject();
    headFrame = At(o, &UISpriteContainer::sprites, 0);
    logo = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    starRoot = pvp::ObjectAt(o, 0);
    // With two or more labels, entry 0 is the name and entry 1 the level. With exactly one, entry
    // 0 is the level and wujiangName stays unset.
    const auto* labels = o.GetComponent<UILabelContainer>();
    if (labels && labels->labels.size() >= 2)
    {
        wujiangName = labels->labels[0];
        wujiangLevel = labels->labels[1];
    }
    else if (labels && labels->labels.size() == 1)
        wujiangLevel = labels->labels[0];
}

void ZevPVPWuJiangItem::ZevBindValue(const Text& name, int32_t star, int32_t level, int32_t breakLevel)
{
    if (name.IsNullOrEmpty())
    {
        // The icon and talent sprites are emptied by clearing their names; the sprite objects stay
        // active, ready for the next general.
        if (ui::Sprite* sprite = logo.Get())
            sprite->spriteName.clear();
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), -1);
        SetText(wujiangName, "");
        SetText(wujiangLevel, "");
        ZevStarHelper::ZevClearStar(starRoot.Get());
        if (ui::Sprite* sprite = talent.Get())
            sprite->spriteName.clear();
        return;
    }
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, false);
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), breakLevel);
    SetText(wujiangName, ZevDropHelper::ZevDropTitle(name).str());
    SetText(wujiangLevel, std::to_string(level));
    // The stars are given the level label's depth as their base, or 0 in a cell without that
    // label.
    const int32_t depth = wujiangLevel ? wujiangLevel->depth : 0;
    ZevStarHelper::ZevShowStar(starRoot.Get(), star, depth, Vector3{0, 0, 0}, Vector3{9, 0, 0}, 11);
    if (ui::Sprite* sprite = talent.Get())
        sprite->spriteName = ZevAssetHelper::ZevTalentIcon(name).str();
}

ZEV_REGISTER_TYPE(ZevPVPWuJiangItem);
} // namespace zev
