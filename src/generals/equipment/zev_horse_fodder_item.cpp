/*
 * Fills one fodder cell from a fodder value and the "item" table. Awake looks the widgets up by
 * index in the template and must run before a bind; the bind then reads the table row by fodder
 * name and writes picture, frame, texts and count.
 */
#include "generals/equipment/zev_horse_fodder_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <array>
#include <string>

namespace zev
{
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::SpriteAt;

void ZevHorseFodderItem::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    count = LabelAt(o, 0);
    chName = LabelAt(o, 1);
    desp = LabelAt(o, 2);
    onDetailZevClick = ClickAt(o, 0);
}

void ZevHorseFodderItem::ZevDoBindValue(const Ref<ZevFodder>& fodder)
{
    if (!fodder)
        return;
    const std::array<Text, 4> columns{Text("name"), Text("atlasName"), Text("logo"), Text("desc1")};
    std::array<Text, 4> cells{Text(""), Text(""), Text(""), Text("")};
    // A missing table, a missing row or a null cell leaves the empty default in place, so the
    // setters below always get real texts. The second bound stops at the row's own length when it
    // returns fewer cells than columns were asked for.
    if (const auto table = ResTableContainer::GetTable(Text("item")))
        if (const List<Text> row = table->GetRow(fodder->fodderName, columns))
            for (std::size_t i = 0; i < cells.size() && i < row.Count(); ++i)
                cells[i] = row[i].IsNull() ? Text("") : row[i];
    ZevAtlasHelper::ZevBindSprite(icon.Get(), cells[1], cells[2], true);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), fodder->star, true);
    SetText(chName, cells[0].str());
    SetText(desp, cells[3].str());
    SetText(count, std::to_string(fodder->count));
}

ZEV_REGISTER_TYPE(ZevHorseFodderItem);
} // namespace zev
