/*
 * Turns a horizontal drag into a left or right swipe, and places an object relative to others. A
 * press resets the sum, drags add to it, and the release judges it. Align copies local coordinates
 * once, at Start, and does not follow later movement.
 */
#include "ui/controls/finger_move.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
namespace
{
// A drag of this many units or less either way is no swipe.
constexpr float SwipeThreshold = 10;
} // namespace

void FingerMove::OnPress(bool isPressed)
{
    if (isPressed)
    {
        isTouch = true;
        deltaX = 0;
        return;
    }
    // The total counts, not single drags: -6 and -5 make -11, a left swipe, while exactly -10 is
    // none.
    if (deltaX < -SwipeThreshold)
    {
        if (onSlideLeft)
            onSlideLeft();
        else
            LogWarning("slide left not implement");
    }
    else if (deltaX > SwipeThreshold)
    {
        if (onSlideRight)
            onSlideRight();
        else
            LogWarning("slide right not implement");
    }
    isTouch = false;
    deltaX = 0;
}

void FingerMove::OnDrag(Vector2 delta)
{
    if (isTouch)
        deltaX += delta.x;
}

void Align::Start()
{
    // An axis without a source keeps its current value.
    Vector3 position = transform().localPosition();
    if (GameObject* source = XAlign.Get())
        position.x = source->transform().localPosition().x + xOffset;
    if (GameObject* source = YAlign.Get())
        position.y = source->transform().localPosition().y + yOffset;
    transform().SetLocalPosition(position);
}

ZEV_REGISTER_TYPE(FingerMove);
ZEV_REGISTER_TYPE(Align)
    .Property("XAlign", &Align::XAlign)
    .Property("YAlign", &Align::YAlign)
    .Property("xOffset", &Align::xOffset)
    .Property("yOffset", &Align::yOffset);
} // namespace zev
