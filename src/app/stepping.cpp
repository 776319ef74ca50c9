#include "app/stepping.h"

#include "engine/engine.h"
#include "protocol/transport/http_behaviour.h"

#include <chrono>
#include <optional>
#include <thread>

namespace zev
{
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames)
{
    // While an exchange is in flight the frames take no game time and count for nothing: what the road does, and
    // what the game's timers see of it, must not hang on how fast the server answers (a thread of this process, or
    // the network). As a real client would, it waits so at most the transport's time-out; then time runs again, so
    // that the transport's own time-out says what happened.
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> waitingSince;
    int32_t frames = 0;
    while (frames < maxFrames && !done())
    {
        const HttpBehaviour* http = HttpBehaviour::instance();
        const bool inFlight = http && http->IsRequestInFlight();
        if (!inFlight)
            waitingSince.reset();
        else if (!waitingSince)
            waitingSince = Clock::now();
        const bool waiting =
            inFlight && Clock::now() - *waitingSince < std::chrono::duration<double>(HttpBehaviour::TIME_OUT_SEC());
        engine.Step(waiting ? 0.0f : Engine::DefaultStep);
        if (waiting)
        {
            std::this_thread::sleep_for(std::chrono::microseconds(100)); // only the server's thread has work
            continue;
        }
        ++frames;
        std::this_thread::yield();
    }
    return frames;
}
} // namespace zev
