/*
 * Fills one row of the sworn generals list. Awake resolves the widgets from the template's
 * containers, and ZevDoBindValue then writes a general into them, so Awake has to run first.
 */
#include "social/sworn/sworn_wujiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/sworn_row_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace sworn_widgets;
using sworn_row_widgets::DepthOf;
using sworn_row_widgets::ShowLevel;

void SwornWujiangItem::Awake()
{
    // Each number is a position in the template's container lists, so reordering those lists in
    // the template means changing the numbers here.
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    starRoot = At(root, &ObjectListContainer::pars, 1);
    hint = At(root, &ObjectListContainer::pars, 2);
    yishangzhen = At(root, &ObjectListContainer::pars, 3);
    lockObj = At(root, &ObjectListContainer::pars, 4);
    icon = At(root, &UISpriteContainer::sprites, 0);
    headFrame = At(root, &UISpriteContainer::sprites, 1);
    talent = At(root, &UISpriteContainer::sprites, 2);
    wuJiangName = At(root, &UILabelContainer::labels, 0);
    level = At(root, &UILabelContainer::labels, 1);
}

void SwornWujiangItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    // A null general leaves the row showing whatever it held before.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    SetText(wuJiangName, Str(ZevDropHelper::ZevGetWuJiangName(val->name, val->isAwake)));
    ShowLevel(level, *val);
    // The stars take their depth from the name label, so wuJiangName must already be resolved.
    ZevStarHelper::ZevShowStar(starRoot.Get(), val->star, DepthOf(wuJiangName), {0, 0, 0}, {10, 0, 0}, 13, true, true);
    SetSprite(talent, Str(ZevAssetHelper::ZevTalentIcon(val->name)));
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
    // This list uses none of these three template marks, so each bind switches them off.
    SetActive(hint, false);
    SetActive(yishangzhen, false);
    SetActive(lockObj, false);
}

ZEV_REGISTER_TYPE(SwornWujiangItem);
} // namespace zev
