/*
 * Fills one attribute cell from a row of the "yybagua" table and shows its detail panel while the
 * cell is pressed. Awake finds the widgets by position and has to run before a value is bound.
 * Values arriving by message are unwrapped and take the same path as direct ones.
 */
#include "modes/challenge/bagua/battle_ba_gua_buff_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace challenge;

void battleBaGuaBuffProp::Awake()
{
    const GameObject& o = gameObject();
    name = At(o, &UILabelContainer::labels, 0);
    attributeName = At(o, &UILabelContainer::labels, 1);
    attributeDes = At(o, &UILabelContainer::labels, 2);
    sprite = At(o, &UISpriteContainer::sprites, 0);
    detailPanel = At(o, &UIPanelContainer::panels, 0);
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(false);
}

// Cell 0 is the name, 1 a pattern filled with the attribute's value, 2 the attribute name and 3
// the icon's sprite. A missing table, row or cell gives empty text instead of a bad index; a null
// value leaves the cell as it was.
void battleBaGuaBuffProp::ZevBindValue(const Ref<RandomAttribute>& val)
{
    if (!val)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("yybagua"));
    const List<Text> cells = table ? table->GetRowAll(Text(std::to_string(val->id))) : List<Text>::New();
    auto cell = [&cells](size_t i) { return cells && i < cells.Count() ? cells[i] : Text(""); };
    SetText(name, cell(0).str());
    SetText(attributeDes, Format(cell(1), {FormatArg(val->attribute)}));
    SetText(attributeName, cell(2).str());
    if (ui::Sprite* icon = sprite.Get())
        icon->spriteName = cell(3).str();
}

void battleBaGuaBuffProp::ZevBindValueMessage(const Variant& val)
{
    ZevBindValue(val.AsShared<RandomAttribute>());
}

void battleBaGuaBuffProp::OnPress(bool isPressed)
{
    if (isNull)
        return;
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // The depth is set before the panel is activated, so it does not first appear at its old
    // depth.
    panel->depth = modekit::DepthAboveWindows(depth);
    panel->gameObject().SetActive(isPressed);
}

ZEV_REGISTER_TYPE(battleBaGuaBuffProp).Handler("ZevBindValue", &battleBaGuaBuffProp::ZevBindValueMessage);
} // namespace zev
