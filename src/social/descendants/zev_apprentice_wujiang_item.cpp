/*
 * Fills a row for one general from widgets found by index on the row's root object. Awake resolves
 * the handles, and ZevDoBindValue then writes icon, name, frame, talent and slot state through
 * them. Awake therefore has to run before the first bind.
 */
#include "social/descendants/zev_apprentice_wujiang_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;

void ZevApprenticeWujiangItem::Awake()
{
    // The indices follow the order of entries in the template's containers, so reordering a
    // container there sends values to other widgets.
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    starRoot = At(root, &ObjectListContainer::pars, 1);
    hei = At(root, &ObjectListContainer::pars, 2);
    icon = At(root, &UISpriteContainer::sprites, 0);
    headFrame = At(root, &UISpriteContainer::sprites, 1);
    talent = At(root, &UISpriteContainer::sprites, 2);
    wuJiangName = At(root, &UILabelContainer::labels, 0);
    progress = At(root, &UILabelContainer::labels, 1);
}

void ZevApprenticeWujiangItem::ZevDoBindValue(const Ref<WuJiangBase>& general)
{
    if (!general)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), general->name, true);
    SetText(wuJiangName, Str(ZevDropHelper::ZevGetWuJiangName(general->name, general->isAwake)));
    ZevStarHelper::ZevBindHeadFrame(
        headFrame.Get(), ResTableFullNameWrapper::GetIntItem(Text("actor"), general->name, Text("qualitycolor")), true);
    SetActive(starRoot, false);
    SetSprite(talent, Str(ZevAssetHelper::ZevTalentIcon(general->name)));
    // A general without a mentor record counts as not free, so the cover shows. With maxApprentice
    // 3, two entries in apprenticesIn leave a slot free and three do not.
    const bool free = general->mentor &&
                      static_cast<int32_t>(general->mentor->apprenticesIn.Count()) < general->mentor->maxApprentice;
    SetActive(hei, !free);
    // Clears the caption when no slot is free, so a row bound again does not keep the old text.
    SetText(progress, free ? Str(kit::Loc("Descendant_canApprentice")) : std::string());
}

ZEV_REGISTER_TYPE(ZevApprenticeWujiangItem);
} // namespace zev
