/*
 * Fills one row of the horse guide from the "horse" table. Awake looks the widgets up by position
 * and keeps them as handles; ZevDoBindValue writes a horse's texts, icon and frame through those
 * handles. Awake therefore has to run before the first bind.
 */
#include "generals/equipment/zevhorse_drop_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace zev
{
using page_widgets::Attach;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

void ZevhorseDropItem::Awake()
{
    const GameObject& o = gameObject();
    desp01 = LabelAt(o, 0);
    desp02 = LabelAt(o, 1);
    name = LabelAt(o, 2);
    icon = SpriteAt(o, 0);
    fram = SpriteAt(o, 1);
    checkObj = ObjectAt(o, 0);
    onDetailZevClick = page_widgets::ClickAt(o, 0);
}

void ZevhorseDropItem::ZevDoBindValue(const Ref<ZevhorseDrop>& drop)
{
    const Text horseName = drop ? drop->horseName : Text("");
    const std::array<Text, 3> columns{Text("horseChName"), Text("desc2"), Text("desc3")};
    // Stays empty when the table cannot be had, and the three labels are then set to blank text.
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(horseName, columns);
    // The index follows the order of columns: 0 is the name, 1 and 2 the description lines. A row
    // with fewer cells gives an empty string instead of a read past its end.
    const auto cell = [&row](std::size_t i) { return i < row.Count() ? row[i].str() : std::string(); };
    SetText(desp01, cell(1));
    SetText(desp02, cell(2));
    SetText(name, cell(0));
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindDropSprite(s, horseName, true);
    if (ui::Sprite* s = fram.Get())
        ZevStarHelper::ZevBindItemFrame(s, ZevDropHelper::ZevDropColor(horseName), true);
}

ZEV_REGISTER_TYPE(ZevhorseDropItem);
} // namespace zev
