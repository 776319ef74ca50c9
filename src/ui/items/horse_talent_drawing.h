#pragma once

// How every talent cell draws a horse talent from its "horseTalent" row: texts, icon, frame, the open and
// not-obtained groups, the recommendation mark and the arrival effect. Shared by the horse screens and the
// inventory's custom horse panel.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zev
{
class GameObject;
class UI3DFX;
struct ZevHorseTalentInfo;
namespace ui
{
class Sprite;
} // namespace ui

namespace horse_talent
{
/// Cell i of a talent row, empty when the row or the cell is missing.
[[nodiscard]] Text Cell(const List<Text>& infos, std::size_t i);
/// The row's attribute format (cell 4) filled with the talent's value.
[[nodiscard]] std::string Attribute(const List<Text>& infos, const ZevHorseTalentInfo& talent);
/// The colour format of the level ("horseTalent_color" + level) applied to text.
[[nodiscard]] std::string Coloured(int32_t level, const std::string& text);
/// A filled talent has a name.
[[nodiscard]] bool IsFilled(const Ref<ZevHorseTalentInfo>& talent);
/// The talent's icon from its row (not at natural size), and the item frame of its level.
void BindIcon(const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame, const List<Text>& infos, int32_t level);
/// The not-obtained group unless the talent is obtained, the open group when it is, and the recommendation
/// mark from level 5 on.
void ShowGroups(const Handle<GameObject>& open, const Handle<GameObject>& notGet, const Handle<GameObject>& mark,
                const ZevHorseTalentInfo* talent);
/// The groups of an empty slot: not obtained, no mark.
void ShowEmpty(const Handle<GameObject>& open, const Handle<GameObject>& notGet, const Handle<GameObject>& mark);
/// With play, the arrival effect from its beginning (stopped first when it plays); without, stopped.
void Restart(const Handle<UI3DFX>& fx, bool play);
} // namespace horse_talent
} // namespace zev
