#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/horses.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/widget_setters.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <cstdint>

namespace zev
{
class GameObject;
/// What the horse page's talent slot and the batch refresh window's current-talent cell do alike: the lock
/// sprite and the description panel held up while pressed.
namespace horse_talent_cell
{
[[nodiscard]] Handle<ui::Panel> PanelAt(const GameObject& o, std::size_t i);
void SetLock(const Handle<ui::Sprite>& sprite, bool locked);
/// The lazy depth of a press: taken once, reused afterwards.
[[nodiscard]] int32_t PressDepth(int32_t& depth);
void HoldPanel(const Handle<ui::Panel>& panel, int32_t depth, bool shown);

/// A tap on the cell's lock: the cell goes to its action (a copy, since the action may rebind the cell), then the
/// lock sprite shows what the action left.
template <class Cell> void HandLockTap(Cell& cell)
{
    if (!cell.onClickAction)
        return;
    const typename Cell::ClickAction action = cell.onClickAction;
    action(cell);
    SetLock(cell.lockSprite, cell.isSelected);
}

/// What both cells show of a filled talent `t` with its row `infos`: its level, the description panel's name,
/// level and attribute, the icon and frame, the groups and the lock.
template <class C> void ShowTalentParts(C& cell, const ZevHorseTalentInfo& t, const List<Text>& infos)
{
    SetText(cell.talentLevel, horse_talent::Cell(infos, 5).str());
    SetText(cell.desName, t.talentName.str());
    SetText(cell.desTalentLevel, horse_talent::Cell(infos, 5).str());
    SetText(cell.desAttribute, horse_talent::Attribute(infos, t));
    horse_talent::BindIcon(cell.icon, cell.frame, infos, t.talentLevel);
    horse_talent::ShowGroups(cell.openObj, cell.notGetObj, cell.recommendObj, &t);
    SetLock(cell.lockSprite, cell.isSelected);
}

/// The parts both cells take alike: sprites icon, frame and lock; objects open, not got and recommended; panel
/// 0 the description; click 0 the lock, handed to the cell's ZevOnLockClick.
template <class Cell> void TakeSlotParts(Cell& cell)
{
    const GameObject& o = cell.gameObject();
    cell.icon = page_widgets::SpriteAt(o, 0);
    cell.frame = page_widgets::SpriteAt(o, 1);
    cell.lockSprite = page_widgets::SpriteAt(o, 2);
    cell.openObj = page_widgets::ObjectAt(o, 0);
    cell.notGetObj = page_widgets::ObjectAt(o, 1);
    cell.recommendObj = page_widgets::ObjectAt(o, 2);
    cell.detailPanel = PanelAt(o, 0);
    if (OnClickWrapper* click = page_widgets::ClickAt(o, 0).Get())
        click->onClick = Weak(cell, &Cell::ZevOnLockClick);
}
} // namespace horse_talent_cell
} // namespace zev
