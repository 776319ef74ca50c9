/*
 * Turns frame steps into game, unscaled and real time, and hands the current Engine's values to
 * the game as static reads. BeginFrame comes first in a frame and feeds the accumulator that
 * TakeFixedSteps then drains. A virtual clock computes each time from a base and a frame count, so
 * whatever changes a factor must first fold the elapsed part into the base. A real clock adds up
 * capped steps and reads the monotonic clock for real time.
 */
#include "engine/time.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <chrono>
#include <cmath>

namespace zev
{
namespace
{
int64_t MonotonicNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

Clock::Clock(ClockMode mode) : clockMode(mode)
{
    if (mode == ClockMode::Real)
        startNanos = MonotonicNanos();
}

void Clock::Rebase()
{
    realBase = realTime();
    unscaledBase = unscaledTime();
    k = 0;
    gameBase = time();
    kGame = 0;
}

void Clock::BeginFrame(double dt)
{
    ++frames;
    if (clockMode == ClockMode::Real)
    {
        // A stall of 1 s moves game and unscaled time by a third of a second at the default cap,
        // while realTime() still shows the whole second.
        const double step = std::min(dt, maxDelta);
        unscaledDelta = step;
        scaledDelta = step * scale;
        realUnscaled += step;
        realGame += scaledDelta;
        fixedAccumulator += scaledDelta;
        return;
    }
    if (dt != h)
    {
        Rebase();
        h = dt;
    }
    // Virtual steps are not capped by maxDelta.
    ++k;
    ++kGame;
    unscaledDelta = h;
    scaledDelta = h * scale;
    fixedAccumulator += scaledDelta;
}

int32_t Clock::TakeFixedSteps()
{
    int32_t n = 0;
    // A hair of tolerance so that 0.02 steps are not lost to the representation of the sum.
    while (fixedAccumulator + 1e-9 >= fixedStepValue && n < 8)
    {
        // The remainder carries over: 0.05 s at a step of 0.02 gives two steps and leaves 0.01.
        // The tolerance can leave it a hair below zero, which the next frame absorbs.
        fixedAccumulator -= fixedStepValue;
        ++n;
    }
    if (n == 8 && fixedAccumulator >= fixedStepValue)
        fixedAccumulator = 0; // a long stall drops the rest instead of spiralling
    return n;
}

double Clock::time() const
{
    if (clockMode == ClockMode::Real)
        return realGame;
    return gameBase + static_cast<double>(kGame) * h * scale;
}

double Clock::unscaledTime() const
{
    if (clockMode == ClockMode::Real)
        return realUnscaled;
    return unscaledBase + static_cast<double>(k) * h;
}

double Clock::realTime() const
{
    if (clockMode == ClockMode::Real)
        return static_cast<double>(MonotonicNanos() - startNanos) * 1e-9 + realOffset;
    return realBase + static_cast<double>(k) * h;
}

void Clock::SetTimeScale(float value)
{
    // Written as a negation so that NaN is refused too.
    if (!(value >= 0))
    {
        LogError("Time scale must be zero or positive; " + std::to_string(value) + " is ignored");
        return;
    }
    if (clockMode == ClockMode::Virtual)
    {
        // Frames so far are stored at the old scale; otherwise the new one would apply to them as
        // well and game time would jump. Real and unscaled time do not depend on the scale, so k
        // stays.
        gameBase = time();
        kGame = 0;
    }
    scale = value;
}

void Clock::SetFixedStep(float value)
{
    // A zero step would never drain the accumulator.
    if (!(value > 0))
    {
        LogError("The fixed step must be positive; " + std::to_string(value) + " is ignored");
        return;
    }
    fixedStepValue = value;
}

void Clock::SetMaxDeltaTime(float value)
{
    if (!(value > 0))
    {
        LogError("The maximum frame step must be positive; " + std::to_string(value) + " is ignored");
        return;
    }
    maxDelta = value;
}

void Clock::AdvanceRealOnly(double seconds)
{
    if (clockMode == ClockMode::Real)
    {
        realOffset += seconds;
        return;
    }
    // Real time moves alone: unscaled time keeps its own base.
    const double unscaled = unscaledTime();
    // realTime() still needs the old k, so the count is cleared last. kGame is left alone, and
    // game time runs on undisturbed.
    realBase = realTime() + seconds;
    unscaledBase = unscaled;
    k = 0;
}

namespace
{
Clock* CurrentClock()
{
    Engine* engine = Engine::Current();
    return engine ? &engine->clock() : nullptr;
}
} // namespace

float Time::time()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<float>(c->time()) : 0.0f;
}

float Time::deltaTime()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<float>(c->deltaTime()) : 0.0f;
}

float Time::unscaledTime()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<float>(c->unscaledTime()) : 0.0f;
}

float Time::unscaledDeltaTime()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<float>(c->unscaledDeltaTime()) : 0.0f;
}

float Time::realTime()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<float>(c->realTime()) : 0.0f;
}

// For long sessions: past 65536 s neighbouring floats are about 8 ms apart.
double Time::timeAsDouble()
{
    const Clock* c = CurrentClock();
    return c ? c->time() : 0.0;
}

double Time::realTimeAsDouble()
{
    const Clock* c = CurrentClock();
    return c ? c->realTime() : 0.0;
}

int32_t Time::frameCount()
{
    const Clock* c = CurrentClock();
    return c ? static_cast<int32_t>(c->frameCount()) : 0;
}

// Without an Engine this gives a new Clock's starting value, not zero, as do fixedStep() and
// maxDeltaTime().
float Time::timeScale()
{
    const Clock* c = CurrentClock();
    return c ? c->timeScale() : 1.0f;
}

// Without an Engine the value is dropped, not kept for a later one.
void Time::SetTimeScale(float value)
{
    if (Clock* c = CurrentClock())
        c->SetTimeScale(value);
}

float Time::fixedStep()
{
    const Clock* c = CurrentClock();
    return c ? c->fixedStep() : 0.02f;
}

void Time::SetFixedStep(float value)
{
    if (Clock* c = CurrentClock())
        c->SetFixedStep(value);
}

float Time::maxDeltaTime()
{
    const Clock* c = CurrentClock();
    return c ? c->maxDeltaTime() : 1.0f / 3.0f;
}

void Time::SetMaxDeltaTime(float value)
{
    if (Clock* c = CurrentClock())
        c->SetMaxDeltaTime(value);
}
} // namespace zev
