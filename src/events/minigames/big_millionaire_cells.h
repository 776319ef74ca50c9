#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/popups/desc_prop.h"

#include <cstdint>

namespace zev
{
class Routine;
class UI3DFX;
struct ZevZevDiceItem;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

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

/// A floating label of a ten-throw showing one throw's steps: it rises 350 units in 0.6 s of real time and hides
/// itself, its panel back at depth 2. Part: label 0; the panel is the object's own.
class ThrowResultProp final : public Behaviour
{
public:
    static constexpr float MoveTime = 0.6f;
    static constexpr float Rise = 350.f;
    static constexpr int32_t RestDepth = 2;

    Handle<ui::Label> despLab;

    void Awake() override;
    /// A label bound while its window is hidden is reset and hidden at once instead of rising.
    void BindValue(int32_t steps);

private:
    void TakeLabel();
    void Rest();
    static Routine ObjFloat(Handle<ThrowResultProp> self);
};
} // namespace zev
