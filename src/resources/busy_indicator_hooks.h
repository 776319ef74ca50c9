#pragma once

#include <functional>

namespace zev
{
/// The busy indicator and input blocker that the UI layer supplies, called by the object cache
/// while it loads in the game. An empty hook is skipped. Filled once by the start-up.
struct BusyIndicatorHooks
{
    std::function<void()> showLoadCollider;
    std::function<void()> showLoading;
    std::function<void()> hideLoadCollider;
    std::function<void()> hideLoading;
};
} // namespace zev
