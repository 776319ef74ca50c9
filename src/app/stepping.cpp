#include "app/stepping.h"

#include "engine/engine.h"
#include "engine/net/http.h"

#include <thread>

namespace zev
{
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames)
{
    int32_t frames = 0;
    while (frames < maxFrames && !done())
    {
        // Frames in which nothing is due go by at once, as many as stepping would have taken to the same state.
        const int32_t passed = engine.SkipIdleFrames(maxFrames - frames, done);
        frames += passed;
        if (passed > 0)
            continue;
        engine.Step(Engine::DefaultStep);
        ++frames;
        // Only an exchange in flight has a thread to let run; a wait for game time alone does not give up the core
        // at every frame.
        if (Http::Client().HasPending())
            std::this_thread::yield();
    }
    return frames;
}
} // namespace zev
