#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/multicast.h"

#include <cstdint>

namespace zev::ui
{
class Widget;

enum class BarDirection : uint8_t
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

/// A bar showing a value in 0..1 on its foreground widget (a filled sprite's fill amount, else the
/// foreground's size along the direction) and on an optional thumb.
class ProgressBar : public Behaviour, public EventReceiver
{
public:
    BarDirection fillDirection = BarDirection::LeftToRight;
    /// 0 or 1: continuous; n ≥ 2: the value snaps to round(v·(n−1))/(n−1), halves to even.
    int32_t numberOfSteps = 0;
    Handle<Widget> foreground;
    Handle<Transform> thumb;
    /// On every real change, programmatic ones included.
    Multicast<ProgressBar*> onChange;
    Multicast<ProgressBar*> onDragEnd;

    [[nodiscard]] float value() const { return current; }
    /// Clamped and snapped; notifies when that changes the value.
    void SetValue(float v);
    /// The value a raw input maps to.
    [[nodiscard]] float Snap(float v) const;

    void Awake() override;

protected:
    void ShowValue();
    [[nodiscard]] bool isHorizontal() const
    {
        return fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft;
    }
    [[nodiscard]] bool isInverted() const
    {
        return fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom;
    }

    // The foreground's size at value 1, taken when the bar wakes.
    int32_t fullWidth = 0;
    int32_t fullHeight = 0;

private:
    float current = 1;
};

/// A progress bar the player drags: a press or drag on its collider sets the value from the
/// pointer's place along the foreground's full rect; the release after a drag calls onDragEnd.
class Slider final : public ProgressBar
{
public:
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

private:
    void ValueFromPointer();
    bool dragged = false;
};
} // namespace zev::ui
