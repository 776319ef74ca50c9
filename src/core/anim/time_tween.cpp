/*
 * Drives a handler from 0 to 1 over a span of time. The coroutine keeps one stepper as a local, so
 * the start and end times and the handler live across its suspensions. Step reads the clock chosen
 * by useRealTime and decides between a curve value and the final 1.
 */
#include "core/anim/time_tween.h"

#include "core/anim/time_source.h"
#include "engine/base/log.h"
#include "engine/routine.h"

#include <algorithm>
#include <utility>

namespace zev::LocalUtils::Animations
{
TimeTween01Stepper::TimeTween01Stepper(TimeTween01Info i) : info(std::move(i))
{
    // Now reads info.useRealTime, so info must already be initialised.
    start = Now();
    end = start + info.duringTime;
}

TimeTween01Stepper::TimeTween01Stepper(float duringTime, bool useRealTime, MyTween::TweenType type,
                                       std::function<void(float)> handler)
    : TimeTween01Stepper(TimeTween01Info(duringTime, useRealTime, type, std::move(handler)))
{
}

float TimeTween01Stepper::Now() const
{
    const TimeSource& clock = CurrentTimeSource();
    return info.useRealTime ? clock.realtimeSinceStartup() : clock.time();
}

bool TimeTween01Stepper::Step()
{
    if (done)
        return true;
    if (!info.handler)
    {
        LogError("TimeTween01: no handler");
        done = true;
        return true;
    }
    const float t = Now();
    // A duration of 0 or below ends here, before any division.
    if (t >= end)
    {
        // Set before the handler runs, so a Step call made from inside it returns at once.
        done = true;
        info.handler(1.0f);
        return true;
    }
    // Started at 10 with a duration of 2, a step at 10.5 gives the curve 0.25.
    info.handler(MyTween::Tween(info.type, 0.0f, 1.0f, std::clamp((t - start) / info.duringTime, 0.0f, 1.0f)));
    return false;
}

Routine MyTween::TimeTween01(TimeTween01Info info)
{
    TimeTween01Stepper s(std::move(info));
    while (!s.Step())
        co_await NextFrame();
}

Routine MyTween::TimeTween01(float duringTime, bool useRealTime, TweenType type, std::function<void(float)> handler)
{
    return TimeTween01(TimeTween01Info(duringTime, useRealTime, type, std::move(handler)));
}
} // namespace zev::LocalUtils::Animations
