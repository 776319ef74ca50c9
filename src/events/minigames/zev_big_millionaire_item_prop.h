#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class UI3DFX;
struct ZevZevDiceItem;
/// A cell of the dice board: the item lying on it. Parts: sprites 0 the icon, 1 the frame; label 2 the count;
/// object 0 the badge; effect 0 (kept for the board, never played by the cell).
class ZevBigMillionaireItemProp final : public ZevItemBase
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> count;
    Handle<GameObject> soul;
    Handle<UI3DFX> fx;
    Ref<ZevZevDiceItem> item;

    void Awake() override;
    /// No item empties the cell: no icon, an empty frame, and no detail popup on a press.
    void ZevBindValue(const Ref<ZevZevDiceItem>& val);
};
} // namespace zev
