/*
 * Fills one general's cell in a ranked line-up: portrait, title, level, stars, talent mark and
 * head frame. Awake finds the widgets by their position in the object's containers, and
 * ZevDoBindValue then draws a general onto them, so reordering a container changes which widget
 * receives what.
 */
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevMeleePvpRankFormationItem::Awake()
{
    const GameObject& object = gameObject();
    icon = SpriteAt(object, 0);
    headFrame = SpriteAt(object, 1);
    talent = SpriteAt(object, 2);
    wuJiangName = LabelAt(object, 0);
    level = LabelAt(object, 1);
    starRoot = ObjectAt(object, 1);
}

void ZevMeleePvpRankFormationItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    // A null general changes nothing, so the cell keeps what it showed before.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    // Kept beyond the name because the stars below take their depth from this label, or 0 without
    // it.
    ui::Label* nameLabel = wuJiangName.Get();
    if (nameLabel)
        nameLabel->SetText(ResTableFullNameWrapper::GetItem(Text("actor"), val->name, Text("title")).str());
    if (ui::Label* levelLabel = level.Get())
    {
        // Set both ways, so a cell that hid its level for one entry shows it again for the next
        // general.
        levelLabel->gameObject().SetActive(val->isWuJiang);
        if (val->isWuJiang)
            levelLabel->SetText(std::to_string(val->level));
    }
    if (GameObject* stars = starRoot.Get())
        ZevStarHelper::ZevShowStar(stars, val->star, nameLabel ? nameLabel->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
}

ZEV_REGISTER_TYPE(ZevMeleePvpRankFormationItem);
} // namespace zev
