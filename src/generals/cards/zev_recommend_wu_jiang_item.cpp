/*
 * Draws one recommended general and shows its detail panel while pressed. Icon and title are both
 * derived from the general's name, and the panel's visibility is driven by OnPress alone once
 * Awake has hidden it.
 */
#include "generals/cards/zev_recommend_wu_jiang_item.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/detail_panel_depth.h"
#include "generals/cards/page_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace page_widgets;

void ZevRecommendWuJiangItem::Awake()
{
    const GameObject& object = gameObject();
    icon = SpriteAt(object, 0);
    wuJiangTitle = LabelAt(object, 0);
    detailPanel = At(object, &UIPanelContainer::panels, 0);
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(false);
}

void ZevRecommendWuJiangItem::ZevBindValue(const Text& wuJiangName)
{
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), wuJiangName, false);
    SetText(wuJiangTitle, ZevDropHelper::ZevDropTitle(wuJiangName).str());
}

void ZevRecommendWuJiangItem::OnPress(bool isDown)
{
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // Assigned on press and release alike, yet the value does not move: the first call settles
    // depth and later ones return the same, even if windows have opened in between.
    panel->depth = DetailPanelDepth(depth);
    panel->gameObject().SetActive(isDown);
}

ZEV_REGISTER_TYPE(ZevRecommendWuJiangItem);
} // namespace zev
