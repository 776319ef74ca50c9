#pragma once

#include <cstdint>
#include <functional>

namespace zev
{
class Engine;
}

namespace zev::testing
{
/// Frames a test steps before it gives up waiting: twenty seconds of the virtual clock.
constexpr int32_t DefaultFrameBound = 600;

/// Steps the engine by Engine::DefaultStep until the condition holds, at most maxFrames times; the
/// condition is asked before the first frame. False when it still does not hold. (For a fixed
/// number of frames, Engine::RunFrames.)
[[nodiscard]] bool StepUntil(Engine& engine, const std::function<bool()>& condition,
                             int32_t maxFrames = DefaultFrameBound);
} // namespace zev::testing
