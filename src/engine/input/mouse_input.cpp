/*
 * Answers the mouse reads from the current Engine's input state, which changes when the input
 * phase applies queued events.
 */
#include "engine/input/input_state.h"
#include "engine/input/key_input.h"

namespace zev
{
bool Input::GetMouseButton(int32_t button)
{
    // The range test comes first and short-circuits, so a button such as 7 reads false and never
    // indexes the array.
    return detail::IsMouseButton(button) && detail::CurrentInput().buttonsHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int32_t button)
{
    return detail::IsMouseButton(button) && detail::CurrentInput().buttonsPressed[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int32_t button)
{
    return detail::IsMouseButton(button) && detail::CurrentInput().buttonsReleased[static_cast<size_t>(button)];
}

Vector3 Input::mousePosition()
{
    return Vector3(detail::CurrentInput().mousePosition);
}

Vector2 Input::mouseScrollDelta()
{
    return detail::CurrentInput().scroll;
}
} // namespace zev
