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

namespace zev
{
bool Engine::IdleAtClock(int32_t fixedSteps, bool askSteps)
{
    if (!quietCalls.empty())
        quietCalls.clear();
    // The routines' answer is the cheapest no: asked before every listed step's.
    if (!worldPart->NoTimerDueAt(clockPart.time()) || routinePart->AnyDue() || (askSteps && !worldPart->StepsIdle()))
        return false;
    for (int phase = 1; phase <= PhaseCount; ++phase)
    {
        // Fixed-step hooks run only in a frame that takes a fixed step; teardown hooks only on a quit.
        if ((phase == static_cast<int>(Phase::FixedSteps) && fixedSteps == 0) ||
            phase == static_cast<int>(Phase::Teardown))
            continue;
        // A hook with the fixed steps would run once per step; it is never counted quiet.
        const bool once = phase != static_cast<int>(Phase::FixedSteps);
        for (const Hook& h : HooksOf(phase))
        {
            if (h.idle && h.idle())
                continue;
            if (!once || !h.quiet || !h.quiet())
                return false;
            quietCalls.push_back(&h.call);
        }
    }
    return true;
}

std::string Engine::DueAtClock(int32_t fixedSteps) const
{
    std::string due;
    const auto add = [&due](const std::string& what)
    {
        if (!what.empty())
            due += (due.empty() ? "" : "\n") + what;
    };
    if (!worldPart->NoTimerDueAt(clockPart.time()))
        add("a Destroy(x, t) timer");
    add(routinePart->FirstDue());
    add(worldPart->FirstBusyStep());
    for (int phase = 1; phase <= PhaseCount; ++phase)
    {
        if ((phase == static_cast<int>(Phase::FixedSteps) && fixedSteps == 0) ||
            phase == static_cast<int>(Phase::Teardown))
            continue;
        for (const Hook& h : HooksOf(phase))
            if ((!h.idle || !h.idle()) &&
                (phase == static_cast<int>(Phase::FixedSteps) || !h.quiet || !h.quiet()))
                add("a hook of phase " + std::to_string(phase) + " at rank " + std::to_string(h.rank) +
                    (h.idle ? "" : " (no answer)"));
    }
    return due;
}

std::string Engine::WhatIsDue()
{
    if (clockPart.mode() != ClockMode::Virtual || stepping || !IsMainThread())
        return "a frame under way or a real clock";
    if (quitDone || quitRequested)
        return "a quit";
    if (!tracked.empty())
        return "a tracked operation";
    if (scenePart->HasPendingLoad())
        return "a scene load";
    const Clock before = clockPart;
    clockPart.BeginFrame(DefaultStep);
    std::string due = DueAtClock(clockPart.TakeFixedSteps());
    clockPart = before;
    return due;
}

int32_t Engine::SkipIdleFrames(int32_t most, const std::function<bool()>& stop)
{
    // What only a frame's own work can change is asked once.
    if (clockPart.mode() != ClockMode::Virtual || stepping || quitDone || quitRequested || !tracked.empty() ||
        scenePart->HasPendingLoad() || !IsMainThread())
        return 0;
    // A world without steps has none to ask at each frame.
    const bool askSteps = !worldPart->RunsNoSteps();
    int32_t passed = 0;
    struct PassedGuard
    {
        int32_t& count;
        ~PassedGuard() { count = 0; }
    } guard{passedInSkip};
    while (passed < most)
    {
        passedInSkip = passed;
        // The clock goes ahead as Step would take it; the answers are asked at the frame's own clock, and the
        // clock goes back when something is due there, for Step to run that frame.
        const Clock before = clockPart;
        clockPart.BeginFrame(DefaultStep);
        if (!IdleAtClock(clockPart.TakeFixedSteps(), askSteps))
        {
            clockPart = before;
            break;
        }
        routinePart->PassIdleFrame();
        for (const std::function<void()>* call : quietCalls)
        {
            // As RunHooks: an exception ends that call only. The flag keeps a Step from being run inside it.
            stepping = true;
            try
            {
                (*call)();
            }
            catch (const std::exception& e)
            {
                LogError(std::string("Exception in a quiet frame hook: ") + e.what());
            }
            catch (...)
            {
                LogError("Exception of an unknown type in a quiet frame hook");
            }
            stepping = false;
        }
        ++passed;
        if (stop && stop())
            break;
    }
    return passed;
}
} // namespace zev
