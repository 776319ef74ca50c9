/*
 * Draws one stall cell from a horse value. Awake resolves the widgets by template index, and each
 * bind then takes one of two paths: a value without a horse resets the cell to a blank look, any
 * other fills it. Names and pictures come from the "horse" table, the rider's title from "actor".
 * The coloured name is built by a free function, so other code can show the same text.
 */
#include "generals/equipment/zev_horse_item.h"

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
#include "ui/template_containers.h"

#include <array>
#include <string>

namespace zev
{
using page_widgets::ClickAt;

namespace
{
/// The "horseChName", "atlasName" and "icon" cells of a horse's row (empty texts when missing).
std::array<Text, 3> HorseCells(const Text& horseName)
{
    // The result order follows the columns: 0 the shown name, 1 the atlas, 2 the icon. Callers
    // index by these positions, so both arrays must change together.
    std::array<Text, 3> cells{Text(""), Text(""), Text("")};
    const std::array<Text, 3> columns{Text("horseChName"), Text("atlasName"), Text("icon")};
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        if (const List<Text> row = table->GetRow(horseName, columns))
            for (std::size_t i = 0; i < cells.size() && i < row.Count(); ++i)
                cells[i] = row[i].IsNull() ? Text("") : row[i];
    return cells;
}
} // namespace

std::string HorseNameText(const Text& horseName, int32_t star, bool isAwake)
{
    // The opening tag sets the star's colour and the final "[-]" ends it, so the awake mark and
    // the name share one colour. A horse missing from the table still yields the tag pair, with
    // nothing or just the mark inside.
    std::string text = "[" + ZevStarHelper::ZevLabelColor(star).str() + "]";
    if (isAwake)
        text += Localization::Localize(Text("horseAwake")).str();
    return text + HorseCells(horseName)[0].str() + "[-]";
}

void ZevHorseItem::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    bgSprite = SpriteAt(o, 2);
    level = LabelAt(o, 0);
    horseName = LabelAt(o, 1);
    quality = LabelAt(o, 2);
    ownerLb = LabelAt(o, 3);
    checkObj = ObjectAt(o, 0);
    hinder = ObjectAt(o, 1);
    onBtnZevClick = ClickAt(o, 0);
}

void ZevHorseItem::ZevDoBindValue(const Ref<ZevHorseItemVal>& value)
{
    const auto setBg = [this](const char* name)
    {
        if (ui::Sprite* bg = bgSprite.Get())
            bg->spriteName = name;
    };
    // The tests run from the outside in, so each pointer is checked before it is followed.
    if (!value || !value->horse || value->horse->horseName.IsNullOrEmpty())
    {
        // Cells are bound again with other values, so the blank path has to reset the frame,
        // labels, marks and background; otherwise the earlier horse would show through.
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), -1, false);
        for (const auto& label : {level, horseName, quality, ownerLb})
            SetText(label, "");
        SetActive(checkObj, false);
        SetActive(hinder, false);
        setBg("ui_com_zhanma_tupian2");
        return;
    }
    const ZevHorseBase& h = *value->horse;
    const auto cells = HorseCells(h.horseName);
    ZevAtlasHelper::ZevBindSprite(icon.Get(), cells[1], cells[2], false);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), h.star, false);
    SetText(level, std::to_string(h.level));
    SetText(horseName, HorseNameText(h.horseName, h.star, h.isAwake));
    // An empty owner means the horse has no rider. This one flag picks both the label and the
    // background, which keeps the two in step; a free horse shares its background with a blank
    // cell.
    const bool free = h.owner.IsNullOrEmpty();
    SetText(ownerLb, free ? Localization::Localize(Text("noOwner")).str()
                          : ResTableFullNameWrapper::GetItem(Text("actor"), h.owner, Text("title")).str());
    setBg(free ? "ui_com_zhanma_tupian2" : "ui_com_zhanma_tupian1");
    SetText(quality, HorseGrade(value).str());
    SetActive(checkObj, value->isChecked);
    SetActive(hinder, value->isHinder);
}

ZEV_REGISTER_TYPE(ZevHorseItem);
} // namespace zev
