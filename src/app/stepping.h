#pragma once

#include <cstdint>
#include <functional>

namespace zev
{
class Engine;

/// Steps frames until done holds, at most maxFrames, yielding after each frame that leaves an exchange in
/// flight so that the threads answering it run; the frames stepped. done is asked before the first frame. Frames in
/// which nothing is due are passed without running (Engine::SkipIdleFrames) and counted as stepped.
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames);
} // namespace zev
