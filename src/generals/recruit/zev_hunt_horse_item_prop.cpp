/*
 * Fills one result cell of the horse hunt from a response item. Awake finds the two sprites, the
 * label and the soul mark by position, and ZevBindValue runs it first when the icon and name
 * handles are still empty. Binding then takes one of two paths: names starting with "forage" go
 * through the drop helpers, the rest are looked up in the "horse" table. Both paths set all four
 * widgets, so a cell can be bound again to another kind of item.
 */
#include "generals/recruit/zev_hunt_horse_item_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/recruit.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace zev
{
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
// Text with no leading number, the empty string included, and values beyond int32 give 0; "4x"
// gives 4.
int32_t ParseInt(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}
} // namespace

void ZevHuntHorseItemProp::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    name = LabelAt(o, 0);
    soul = ObjectAt(o, 0);
}

void ZevHuntHorseItemProp::ZevBindValue(const Ref<ZevHuntHorseRespItem>& item)
{
    // A cell bound while hidden has not woken yet.
    if (!icon && !name)
        Awake();
    if (!item)
        return;
    const std::string itemName = item->name.str();
    if (itemName.starts_with("forage"))
    {
        SetText(name, Format("{0}x{1}", {FormatArg(ZevDropHelper::ZevDropTitle(item->name)), FormatArg(item->count)}));
        ZevAtlasHelper::ZevBindDropSprite(icon.Get(), item->name, true);
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(item->name), true);
        SetActive(soul, false);
        return;
    }
    // "soul_12" splits into "soul" and "12" and so reads row "horse_12", the same row as the item
    // "horse_12". A name without "_" yields itself for both parts, since npos + 1 wraps to 0.
    const size_t firstCut = itemName.find('_');
    const std::string first = itemName.substr(0, firstCut);
    const std::string last = itemName.substr(itemName.rfind('_') + 1);
    // The order of columns fixes the cell indexes used below. Cells start empty, so a missing
    // table, row or value leaves "" and the frame colour becomes 0.
    std::array<Text, 4> cells{Text(""), Text(""), Text(""), Text("")};
    const std::array<Text, 4> columns{Text("atlasName"), Text("icon"), Text("horseChName"), Text("color")};
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        if (const List<Text> row = table->GetRow(Text("horse_" + last), columns))
            for (size_t i = 0; i < cells.size() && i < row.Count(); ++i)
                cells[i] = row[i].IsNull() ? Text("") : row[i];
    ZevAtlasHelper::ZevBindSprite(icon.Get(), cells[0], cells[1], false);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ParseInt(cells[3].view()), false);
    SetActive(soul, first != "horse");
    SetText(name, Format("{0}x{1}", {FormatArg(cells[2]), FormatArg(item->count)}));
}

ZEV_REGISTER_TYPE(ZevHuntHorseItemProp);
} // namespace zev
