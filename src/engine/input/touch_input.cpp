/*
 * Reads the touches of the current frame from the current Engine's finger list.
 */
#include "engine/input/touch_input.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input_state.h"

#include <string>

namespace zev
{
// A finger released this frame is still counted, with phase Ended, until the next input phase
// drops it. Without an Engine the count is 0.
int32_t TouchInput::touchCount()
{
    if (!Engine::Current())
        return 0;
    return static_cast<int32_t>(detail::CurrentInput().fingers.size());
}

Touch TouchInput::GetTouch(int32_t index)
{
    const auto& fingers = detail::CurrentInput().fingers;
    if (!Engine::Current() || index < 0 || index >= static_cast<int32_t>(fingers.size()))
    {
        LogError("TouchInput: no touch at index " + std::to_string(index));
        return {};
    }
    return fingers[static_cast<size_t>(index)].touch;
}
} // namespace zev
