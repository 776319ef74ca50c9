#include "engine/ui/slider.h"

#include "engine/base/rounding.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

#include <cmath>

namespace zev::ui
{
float ProgressBar::Snap(float v) const
{
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (numberOfSteps >= 2)
    {
        const auto n = static_cast<float>(numberOfSteps - 1);
        v = RoundHalfEven(v * n) / n;
    }
    return v;
}

void ProgressBar::SetValue(float v)
{
    v = Snap(v);
    if (v == current)
        return;
    current = v;
    ShowValue();
    onChange(this);
}

void ProgressBar::Awake()
{
    if (const Widget* fg = foreground.Get())
    {
        fullWidth = fg->width();
        fullHeight = fg->height();
    }
    current = Snap(current);
    ShowValue();
}

void ProgressBar::ShowValue()
{
    Widget* fg = foreground.Get();
    if (fg)
    {
        auto* sprite = dynamic_cast<Sprite*>(fg);
        if (sprite && sprite->type == SpriteType::Filled)
        {
            sprite->SetFillAmount(current);
            sprite->invert = isInverted();
        }
        else if (isHorizontal())
            fg->SetWidth(static_cast<int32_t>(std::nearbyint(static_cast<float>(fullWidth) * current)));
        else
            fg->SetHeight(static_cast<int32_t>(std::nearbyint(static_cast<float>(fullHeight) * current)));
    }
    if (Transform* t = thumb.Get(); t && fg)
    {
        // Along the foreground's full rect, in its object's space.
        const Vector2 p = PivotOffset(fg->pivot);
        const float along = isInverted() ? 1 - current : current;
        Vector3 local = t->localPosition();
        if (isHorizontal())
            local.x = (-p.x + along) * static_cast<float>(fullWidth);
        else
            local.y = (-p.y + along) * static_cast<float>(fullHeight);
        t->SetPosition(fg->transform().TransformPoint(local));
    }
}

void Slider::OnPress(bool isPressed)
{
    if (!enabled())
        return;
    if (isPressed)
    {
        dragged = false;
        ValueFromPointer();
    }
    else if (dragged)
        onDragEnd(this);
}

void Slider::OnDrag(Vector2)
{
    if (!enabled())
        return;
    dragged = true;
    ValueFromPointer();
}

void Slider::ValueFromPointer()
{
    Widget* fg = foreground.Get();
    UiSystem& system = UiSystem::For(gameObject().world().engine());
    const Touch* touch = system.events().CurrentTouch();
    if (!fg || !touch)
        return;
    const Vector3 world = system.events().WorldPointOf(touch->position, gameObject().layer());
    const Vector3 local = fg->transform().InverseTransformPoint(world);
    const Vector2 p = PivotOffset(fg->pivot);
    const float f = isHorizontal() ? local.x / static_cast<float>(fullWidth > 0 ? fullWidth : 1) + p.x
                                   : local.y / static_cast<float>(fullHeight > 0 ? fullHeight : 1) + p.y;
    SetValue(isInverted() ? 1 - f : f);
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::BarDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(ProgressBar, "ui.ProgressBar")
    .Property(
        "value", [](const ProgressBar& bar) { return Variant(bar.value()); },
        [](ProgressBar& bar, const Variant& v) { bar.SetValue(v.AsFloat(bar.value())); })
    .Property("fillDirection", &ProgressBar::fillDirection)
    .Property("numberOfSteps", &ProgressBar::numberOfSteps)
    .Property("foreground", &ProgressBar::foreground)
    .Property("thumb", &ProgressBar::thumb);
ZEV_REGISTER_TYPE_AS(Slider, "ui.Slider").Base<ProgressBar>();
} // namespace zev::ui
