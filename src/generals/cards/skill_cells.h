#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
} // namespace zev

/// What the skill cells and the skill upgrade page share: the table cells they read and their click relays.
namespace zev::skill_cells
{
/// The cell of a table's row and column; empty when the table, the row or the cell is missing.
[[nodiscard]] std::string Cell(const char* table, const Text& row, const char* column);
/// The cell of the skill's "skill" row; a skill without its row shows empty texts and the gap is logged.
[[nodiscard]] std::string SkillCell(const Text& resName, const char* column);
/// The click relay runs `action` (nothing when it is empty).
void BindClick(const Handle<OnClickWrapper>& click, std::function<void()> action);

/// The parts every skill cell takes alike from its template: sprites 0 and 1 the icon and the frame, labels 0 to 2
/// the name, the effect and the level.
template <class C> void TakeSkillFace(C& cell)
{
    const GameObject& o = cell.gameObject();
    cell.icon = SpriteAt(o, 0);
    cell.frame = SpriteAt(o, 1);
    cell.skillName = LabelAt(o, 0);
    cell.effect = LabelAt(o, 1);
    cell.level = LabelAt(o, 2);
}
} // namespace zev::skill_cells
