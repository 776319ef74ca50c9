/*
 * Shows a custom horse with its icon, frame, coloured name and talent cells. Awake gathers the
 * widgets and makes sure each cell object carries its talent component; binding then looks the
 * horse up in the "horse" table and hands every cell its talent or null. The received flag picks
 * the button text and is passed on so that the cells play their effects.
 */
#include "city/inventory/horse_talent_custom_window.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstdint>

namespace zev
{
using namespace horse_talent;


void HorseTalentCustomWindow::Awake()
{
    const GameObject& o = gameObject();
    horseName = LabelAt(o, 0);
    btnLabel = LabelAt(o, 1);
    horseIcon = SpriteAt(o, 0);
    horseFrame = SpriteAt(o, 1);
    for (std::size_t i = 0; i < horseTalentCustomItems.size(); ++i)
    {
        GameObject* cell = ObjectAt(o, i).Get();
        // A cell object missing from the template leaves an empty handle in the array, which
        // binding skips.
        if (!cell)
            continue;
        auto* item = cell->GetComponent<HorseTalentCustomItem>();
        // A component already on the cell is reused, so a cell does not end up with two.
        horseTalentCustomItems[i] =
            Handle<HorseTalentCustomItem>(item ? *item : cell->AddComponent<HorseTalentCustomItem>());
    }
}

void HorseTalentCustomWindow::ZevBindValue(const Ref<ZevHorseTalentCustom>& value, bool received)
{
    horse = value;
    isReceived = received;
    SetText(btnLabel, Localization::Localize(Text(received ? "sure" : "monthCard_lingqu")).str());
    if (!value || value->horseName.IsNullOrEmpty())
    {
        SetText(horseName, "");
        return;
    }
    // The order of these columns fixes the indexes used below: 0 is the shown name, 1 the atlas, 2
    // the icon.
    const std::array<Text, 3> columns{Text("horseChName"), Text("atlasName"), Text("icon")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(value->horseName, columns);
    // Turns a short row or a null entry into empty text. A missing table leaves the row empty, so
    // all three lookups then give "".
    const auto cell = [&row](std::size_t i) { return i < row.Count() && !row[i].IsNull() ? row[i] : Text(""); };
    ZevAtlasHelper::ZevBindSprite(horseIcon.Get(), cell(1), cell(2), true);
    ZevStarHelper::ZevBindItemFrame(horseFrame.Get(), value->star);
    const Text shownName = cell(0).IsNullOrEmpty() ? value->horseName : cell(0);
    // The star picks the colour tag and "[-]" ends it. A horse without a display name in the table
    // is shown by its key.
    SetText(horseName, "[" + ZevStarHelper::ZevLabelColor(value->star).str() + "]" + shownName.str() + "[-]");
    for (std::size_t i = 0; i < horseTalentCustomItems.size(); ++i)
        if (HorseTalentCustomItem* item = horseTalentCustomItems[i].Get())
        {
            // With two talents in the list, cells 2 and 3 get null and show the opening hint of
            // their slot.
            const bool present = value->horseTalentInfos && i < value->horseTalentInfos.Count();
            item->ZevBindValue(static_cast<int32_t>(i), present ? value->horseTalentInfos[i] : nullptr, received);
        }
}

ZEV_REGISTER_TYPE(HorseTalentCustomWindow);
} // namespace zev
