#include "app/stepping.h"

#include "engine/engine.h"
#include "engine/net/http.h"

#include <thread>

namespace zev
{
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames)
{
    int32_t frames = 0;
    for (; frames < maxFrames && !done(); ++frames)
    {
        engine.Step(Engine::DefaultStep);
        // Only an exchange in flight has a thread to let run; a wait for game time alone does not give up the core
        // at every frame.
        if (Http::Client().HasPending())
            std::this_thread::yield();
    }
    return frames;
}
} // namespace zev
