#pragma once

#include "core/ref.h"
#include "events/minigames/minigame_cell_steps.h"

namespace zev
{
struct ZevZevDiceItem;
/// A cell of the dice board: the item lying on it. Parts: sprites 0 the icon, 1 the frame; label 2 the count;
/// object 0 the badge; effect 0 (kept for the board, never played by the cell).
class ZevBigMillionaireItemProp final : public events::MinigameItemCell
{
public:
    Ref<ZevZevDiceItem> item;

    /// No item empties the cell: no icon, an empty frame, and no detail popup on a press.
    void ZevBindValue(const Ref<ZevZevDiceItem>& val);
};
} // namespace zev
