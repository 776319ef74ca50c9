#pragma once

#include "core/text.h"

#include <functional>

namespace zev
{
/// Services above the game data that the player state and its checks call: the floating toast of the window
/// framework and the SDK bridge's payment flag. A hook holds nothing until start-up fills it; an empty hook
/// does nothing. Main thread only.
struct StateHooks final
{
    /// Shows the floating toast: the hint waits `waitTime` seconds, then floats up over `moveTime` seconds.
    inline static std::function<void(const Text& hint, float moveTime, float waitTime)> showFloat;
    /// Writes the SDK bridge's `isOpenPayment`.
    inline static std::function<void(bool isOpenPayment)> setSdkOpenPayment;

    static void Clear()
    {
        showFloat = {};
        setSdkOpenPayment = {};
    }
};
} // namespace zev
