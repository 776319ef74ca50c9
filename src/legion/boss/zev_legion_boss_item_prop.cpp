/*
 * Draws one boss into a list row. Awake looks up the click area, check mark and three sprites by
 * position, and ZevDoBindValue writes to those sprites, so it needs Awake to have run.
 */
#include "legion/boss/zev_legion_boss_item_prop.h"

#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/social_tables.h"
#include "legion/boss/legion_boss_row.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
using namespace legion;

namespace
{
Handle<ui::Sprite> ItemSpriteAt(const GameObject& root, size_t i)
{
    return SpriteAt(root, i);
}
} // namespace

void ZevLegionBossItemProp::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    checkObj = ObjectAt(root, 0);
    icon = ItemSpriteAt(root, 0);
    headFrame = ItemSpriteAt(root, 1);
    talent = ItemSpriteAt(root, 2);
}

void ZevLegionBossItemProp::ZevDoBindValue(const Ref<ZevLegionBossItem>& val)
{
    // A null boss leaves the row's sprites as they were.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->bossId, true);
    // The frame follows the break level in the boss's table row, found through RowOf.
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), ZevLegionBossTbl::getBreakLevel(RowOf(val)), true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->bossId).str();
}

ZEV_REGISTER_TYPE(ZevLegionBossItemProp);
} // namespace zev
