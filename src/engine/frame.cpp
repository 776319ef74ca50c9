#include "engine/frame.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace zev
{
void Engine::Step(float dt)
{
    if (!IsMainThread())
    {
        LogError("Engine::Step was called off the main thread; ignored");
        return;
    }
    if (stepping)
    {
        LogError("Engine::Step was called from inside a frame; ignored");
        return;
    }
    stepping = true;
    // Whatever escapes a phase, the next Step must run.
    struct SteppingGuard
    {
        bool& flag;
        ~SteppingGuard() { flag = false; }
    } guard{stepping};
    World& world = *worldPart;
    detail::RoutineScheduler& scheduler = *routinePart;

    // 1. Clock.
    clockPart.BeginFrame(dt);
    // 2. Main-thread inbox.
    RunHooks(Phase::Inbox);
    // 3. HTTP poll.
    RunHooks(Phase::HttpPoll);
    // 4. Async completions.
    PollAsync();
    RunHooks(Phase::AsyncCompletions);
    // 5. Start.
    world.RunStarts();
    // 6. Fixed steps.
    const int32_t fixedSteps = clockPart.TakeFixedSteps();
    for (int32_t i = 0; i < fixedSteps; ++i)
    {
        clockPart.inFixedStep = true;
        world.RunFixedUpdates();
        RunHooks(Phase::FixedSteps);
        scheduler.RunPass(detail::PassKind::Fixed);
        clockPart.inFixedStep = false;
    }
    // 7. Input and UI event dispatch.
    RunHooks(Phase::Input);
    // 8. Update.
    world.RunUpdates();
    RunHooks(Phase::Update);
    // 9. Routines.
    scheduler.RunPass(detail::PassKind::Normal);
    RunHooks(Phase::Routines);
    // 10. Engine systems, then Destroy(x, t) timers.
    RunHooks(Phase::EngineSystems);
    world.RunDestroyTimers();
    // 11. LateUpdate.
    world.RunLateUpdates();
    RunHooks(Phase::LateUpdate);
    // 12. UI refresh.
    RunHooks(Phase::UiRefresh);
    // 13. End-of-frame waits.
    scheduler.RunPass(detail::PassKind::EndOfFrame);
    RunHooks(Phase::EndOfFrame);
    // 14. Teardown: deferred destruction, a requested scene load, a requested quit.
    world.RunDeferredDestruction();
    scenePart->RunPendingLoad();
    if (quitRequested)
        RunQuit();

    stepping = false;
    world.FlushDestroyed();
}
} // namespace zev
