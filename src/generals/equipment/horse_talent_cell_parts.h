#pragma once

#include "engine/base/handle.h"

#include <cstddef>
#include <cstdint>

namespace zev
{
class GameObject;
namespace ui
{
class Panel;
class Sprite;
} // namespace ui

/// What the horse page's talent slot and the batch refresh window's current-talent cell do alike: the lock
/// sprite and the description panel held up while pressed.
namespace horse_talent_cell
{
[[nodiscard]] Handle<ui::Panel> PanelAt(const GameObject& o, std::size_t i);
void SetLock(const Handle<ui::Sprite>& sprite, bool locked);
/// The lazy depth of a press: taken once, reused afterwards.
[[nodiscard]] int32_t PressDepth(int32_t& depth);
void HoldPanel(const Handle<ui::Panel>& panel, int32_t depth, bool shown);
} // namespace horse_talent_cell
} // namespace zev
