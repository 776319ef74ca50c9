/*
 * Shows one general in a checkable list row. Awake resolves the widgets, including the inherited
 * check mark and click handler, and ZevDoBindValue then writes the record into them, leaving the
 * row as it was when the record is null.
 */
#include "modes/campaign/zev_lie_zhuan_wu_jiang_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/campaign/row_widgets.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <vector>

namespace zev
{
namespace
{

using campaign::TakeWidgets;
} // namespace

void ZevLieZhuanWuJiangItem::Awake()
{
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<ui::Sprite>> sprites;
    std::vector<Handle<ui::Label>> labels;
    std::vector<Handle<OnClickWrapper>> clicks;
    // The positions used below must match the template: object 0 is the check mark and object 1
    // the star root.
    TakeWidgets(*this, objects, sprites, labels, clicks);
    checkObj = At(objects, 0);
    starRoot = At(objects, 1);
    icon = At(sprites, 0);
    headFrame = At(sprites, 1);
    talent = At(sprites, 2);
    wuJiangName = At(labels, 0);
    level = At(labels, 1);
    onDetailZevClick = At(clicks, 0);
}

void ZevLieZhuanWuJiangItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    SetText(wuJiangName, ZevDropHelper::ZevGetWuJiangName(val->name, val->isAwake).str());
    if (ui::Label* label = level.Get())
    {
        // The label is switched both ways because a row may show an owned general after one that
        // is not owned; the level text is written only when it will be seen.
        label->gameObject().SetActive(val->isWuJiang);
        if (val->isWuJiang)
            label->SetText(std::to_string(val->level));
    }
    // The stars take their depth from the name label, or 0 when that label is missing, so the two
    // are layered together.
    if (GameObject* root = starRoot.Get())
        ZevStarHelper::ZevShowStar(root, val->star, wuJiangName ? wuJiangName->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
}

ZEV_REGISTER_TYPE(ZevLieZhuanWuJiangItem);
} // namespace zev
