#pragma once

// The widget steps the sworn window's rows share. Internal to src/social/sworn.

#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct WuJiangBase;
namespace sworn_row_widgets
{
/// The general's level on the label, shown only for a general.
void ShowLevel(const Handle<ui::Label>& label, const WuJiangBase& general);
[[nodiscard]] int32_t DepthOf(const Handle<ui::Label>& label);
/// The window controller's depth step; 3 without a controller.
[[nodiscard]] int32_t DepthOffset();
/// Shows or hides the panel, first giving it that depth unless the depth is negative.
void ShowPanel(const Handle<ui::Panel>& panel, bool shown, int32_t depth = -1);
void SpriteShown(const Handle<ui::Sprite>& sprite, bool shown);
} // namespace sworn_row_widgets
} // namespace zev
