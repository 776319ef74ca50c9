/*
 * Shows a general in a small cell: Awake collects the widgets by index, and ZevBindValue then
 * fills title, icon, stars and position from the general's name.
 */
#include "events/sign/zev_sign_wu_jiang_item.h"

#include "city/services/services_widgets.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/sign/sign_steps.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
using namespace events;

void ZevSignWuJiangItem::Awake()
{
    GameObject& root = gameObject();
    logo = services::SpriteAt(root, 0);
    starRoot = services::ObjectAt(root, 0);
    title = services::LabelAt(root, 0);
    pos = services::LabelAt(root, 1);
}

void ZevSignWuJiangItem::ZevBindValue(const Text& wuJiangName)
{
    SetText(title, ZevDropHelper::ZevDropTitle(wuJiangName));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), wuJiangName, false);
    Resize(logo, 78);
    const ui::Label* t = title.Get();
    // Stars sit one depth above the title: a title at 5 puts them at 6, and a missing title counts
    // as 0.
    ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStar(wuJiangName), (t ? t->depth : 0) + 1, {0, 0, 0}, {12, 0, 0},
                               20, true, true);
    // The position label is optional; without it the table is not read.
    if (pos)
        SetText(pos, ResTableFullNameWrapper::GetItem(Text("actor"), wuJiangName, Text("orientation")));
}

ZEV_REGISTER_TYPE(ZevSignWuJiangItem);
} // namespace zev
