#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/minigames/minigame_cell_steps.h"

#include <cstdint>

namespace zev
{
struct ZevRouletteItem;
/// A cell of the roulette wheel: the item on it, the highlight of the running light and of a win. Parts: sprites
/// 0 the icon, 1 the frame; label 2 the count; objects 0 the badge, 1 the highlight; effect 0 the win's glow.
class ZevRouletteItemProp final : public events::MinigameItemCell
{
public:
    Handle<GameObject> selectedObj;
    Ref<ZevRouletteItem> item;
    bool isSelected = false;

    void Awake() override;
    /// No item empties the cell.
    void ZevBindValue(const Ref<ZevRouletteItem>& val);
    /// The running light: lit where the item's id is the index, else as selected.
    void ZevUpdateValue(int32_t index);
    void Select();
    void Clear();
};
} // namespace zev
