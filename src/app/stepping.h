#pragma once

#include <cstdint>
#include <functional>

namespace zev
{
class Engine;

/// Steps frames until done holds, at most maxFrames, yielding after each frame so that the threads
/// answering the exchanges run; the frames stepped. done is asked before the first frame. Frames while an exchange
/// is in flight take no game time and do not count (up to the transport's time-out), so that the game's clock
/// reads the same however fast the server answers.
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames);
} // namespace zev
