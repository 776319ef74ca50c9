#pragma once

#include <cstdint>
#include <functional>

namespace zev
{
class Engine;

/// Steps frames until done holds, at most maxFrames, yielding after each frame so that the threads
/// answering the exchanges run; the frames stepped. done is asked before the first frame.
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames);
} // namespace zev
