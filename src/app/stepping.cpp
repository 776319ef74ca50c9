#include "app/stepping.h"

#include "engine/engine.h"

#include <thread>

namespace zev
{
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames)
{
    int32_t frames = 0;
    for (; frames < maxFrames && !done(); ++frames)
    {
        engine.Step(Engine::DefaultStep);
        std::this_thread::yield();
    }
    return frames;
}
} // namespace zev
