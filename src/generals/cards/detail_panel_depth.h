#pragma once

#include <cstdint>

namespace zev
{
class GameObject;

/// The depth of the detail panel a cell holds up while pressed: one above the windows open at its first press, then
/// kept, so windows opened above the cell later do not move it. `depth` is the cell's store, negative until then.
[[nodiscard]] int32_t DetailPanelDepth(int32_t& depth);
/// Holds the detail panel object up while pressed, its panel (when it has one) at that depth.
void HoldDetailPanel(GameObject& panel, int32_t& depth, bool pressed);
} // namespace zev
