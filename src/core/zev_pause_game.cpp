/*
 * Keeps a pause flag and, for both clocks, the total time spent in finished pauses, so that time
 * can be read with those pauses taken out. SetPaused alone changes this state; the readers
 * subtract the totals and the waits poll the flag frame by frame. The members pass a handle and
 * their arguments to static coroutine bodies, which test the handle before they touch the
 * component.
 */
#include "core/zev_pause_game.h"

#include "engine/time.h"
#include "engine/type_registry.h"

#include <algorithm>

namespace zev
{
void ZevPauseGame::SetPaused(bool value)
{
    // Only a change touches the marks: a second true would otherwise move the start and lose the
    // time already paused.
    if (!paused && value)
    {
        startPauseTime = Time::time();
        startPauseRealTime = Time::realTime();
    }
    else if (!value && paused)
    {
        pauseTime += Time::time() - startPauseTime;
        pauseRealTime += Time::realTime() - startPauseRealTime;
    }
    paused = value;
}

float ZevPauseGame::GameTime() const
{
    // A running pause is not in the total yet: paused from 1 s to 3 s, this reads 3 just before
    // the resume and 1 just after.
    return Time::time() - pauseTime;
}

float ZevPauseGame::RealTime() const
{
    return Time::realTime() - pauseRealTime;
}

// The bodies are static over a handle: a routine started on another host may outlive us.
Routine ZevPauseGame::WaitForPauseBody(Handle<ZevPauseGame> self)
{
    while (self && self->paused)
        co_await NextFrame();
}

Routine ZevPauseGame::_WaitForPause()
{
    return WaitForPauseBody(Handle<ZevPauseGame>(*this));
}

Routine ZevPauseGame::WaitForBody(Handle<ZevPauseGame> self, Signal signal)
{
    while (self)
    {
        const bool holds = !signal || signal(); // called also while paused
        // A signal that held only during the pause does not end the wait; it must hold in an
        // unpaused step.
        if (holds && !self->paused)
            co_return;
        co_await NextFrame();
    }
}

Routine ZevPauseGame::_WaitFor(Signal signal)
{
    return WaitForBody(Handle<ZevPauseGame>(*this), std::move(signal));
}

Routine ZevPauseGame::WaitForClock(Handle<ZevPauseGame> self, float seconds, bool realClock)
{
    auto now = [realClock] { return realClock ? Time::realTime() : Time::time(); };
    float left = seconds;
    float last = now();
    // Tested only after the await, so the wait ends one frame after its time is used up. Zero,
    // negative or NaN seconds end at the first step.
    while (self && left > MIN_TIME_EPS)
    {
        if (!self->paused)
            left -= now() - last;
        // Moved on while paused too, or the first unpaused step would charge the whole pause.
        last = now();
        co_await NextFrame();
    }
}

Routine ZevPauseGame::_WaitForRealTime(float seconds)
{
    return WaitForClock(Handle<ZevPauseGame>(*this), seconds, true);
}

Routine ZevPauseGame::_WaitForTime(float seconds)
{
    return WaitForClock(Handle<ZevPauseGame>(*this), seconds, false);
}

Routine ZevPauseGame::Time01Body(Handle<ZevPauseGame> self, float duringTime, bool useRealTime,
                                 std::function<void(float)> handler)
{
    // Dereferences the handle, so call it only after a check of self.
    auto clock = [&] { return useRealTime ? self->RealTime() : self->GameTime(); };
    auto report = [&](float fraction)
    {
        if (handler)
            handler(fraction);
    };
    if (!self)
        co_return;
    if (!(duringTime > 0)) // also NaN: no division
    {
        report(1);
        co_return;
    }
    const float start = clock();
    const float end = start + duringTime;
    for (;;)
    {
        const float t = clock();
        if (t >= end)
        {
            report(1);
            co_return;
        }
        report(std::clamp((t - start) / duringTime, 0.0f, 1.0f));
        if (!self->paused)
            co_await NextFrame();
        else
        {
            // Until the pause is lifted the clock still includes it, so polling it here could run
            // the timer to its end.
            ChildWait lifted = Child(*self, self->_WaitForPause());
            co_await lifted;
        }
        if (!self)
            co_return;
    }
}

Routine ZevPauseGame::Time01(float duringTime, bool useRealTime, std::function<void(float)> handler)
{
    return Time01Body(Handle<ZevPauseGame>(*this), duringTime, useRealTime, std::move(handler));
}

RoutineHandle ZevPauseGame::Wait()
{
    return StartRoutine(_WaitForPause());
}

RoutineHandle ZevPauseGame::WaitFor(Signal signal)
{
    return StartRoutine(_WaitFor(std::move(signal)));
}

RoutineHandle ZevPauseGame::WaitForRealTime(float seconds)
{
    return StartRoutine(_WaitForRealTime(seconds));
}

RoutineHandle ZevPauseGame::WaitForTime(float seconds)
{
    return StartRoutine(_WaitForTime(seconds));
}

ZEV_REGISTER_TYPE(ZevPauseGame);
} // namespace zev
