/*
 * Answers the key reads from the current Engine's input state, one set lookup each, as the input
 * phase left it.
 */
#include "engine/input/key_input.h"

#include "engine/input/input_state.h"

namespace zev
{
bool Input::GetKey(KeyCode key)
{
    return detail::CurrentInput().keysHeld.contains(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    return detail::CurrentInput().keysPressed.contains(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return detail::CurrentInput().keysReleased.contains(key);
}
} // namespace zev
