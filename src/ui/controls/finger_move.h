#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <functional>

namespace zev
{
class GameObject;

/// Turns a press, a horizontal drag and the release on its object into a swipe left or right.
class FingerMove : public Behaviour, public ui::EventReceiver
{
public:
    bool isTouch = false;
    /// Summed since the press, in the toolkit's drag units (screen pixels).
    float deltaX = 0;
    std::function<void()> onSlideLeft;
    std::function<void()> onSlideRight;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
};

/// Moves its object once, at start: x from one object, y from another, each with an offset.
class Align : public Behaviour
{
public:
    Handle<GameObject> XAlign;
    Handle<GameObject> YAlign;
    float xOffset = 0;
    float yOffset = 0;

    void Start() override;
};
} // namespace zev
