#pragma once

#include "core/singleton.h"
#include "engine/routine.h"

#include <functional>

namespace zev
{
/// A game-level pause flag, apart from the engine's time scale, with waits and a normalised timer
/// that do not count the time spent paused. It follows two clocks: the scaled game clock (which a
/// time scale of 0 stops) and the real clock (never scaled). The routines run on this component;
/// started elsewhere they end at their next step once it is gone. Main thread only.
class ZevPauseGame final : public SingletonBehaviour<ZevPauseGame>
{
public:
    /// True when the awaited condition holds.
    using Signal = std::function<bool()>;

    /// A wait ends once its remaining time is not above this, in seconds.
    static constexpr float MIN_TIME_EPS = 0.001f;

    [[nodiscard]] bool Paused() const { return paused; }
    /// Pausing marks the start of the pause; resuming adds its length to the two totals. Writing
    /// the value already set changes nothing.
    void SetPaused(bool value);

    /// The scaled clock without the time spent in finished pauses.
    [[nodiscard]] float GameTime() const;
    /// The real clock without the time spent in finished pauses.
    [[nodiscard]] float RealTime() const;

    // The routines, not started. Each runs its first step when started.
    /// Ends at its first step at which the game is not paused.
    [[nodiscard]] Routine _WaitForPause();
    /// Ends at its first step at which `signal` holds and the game is not paused; the signal is
    /// called at every step, also while paused. An empty signal always holds.
    [[nodiscard]] Routine _WaitFor(Signal signal);
    /// `seconds` of the real clock, not counting frames spent paused.
    [[nodiscard]] Routine _WaitForRealTime(float seconds);
    /// `seconds` of the scaled clock, not counting frames spent paused.
    [[nodiscard]] Routine _WaitForTime(float seconds);
    /// Calls `handler` once per frame with the elapsed fraction of `duringTime` (0 to 1, the last
    /// call exactly 1), not counting paused time; on the real clock when `useRealTime`. The caller
    /// starts it.
    [[nodiscard]] Routine Time01(float duringTime, bool useRealTime, std::function<void(float)> handler);

    // Starters: each starts its routine on this component and returns its handle.
    RoutineHandle Wait();
    RoutineHandle WaitFor(Signal signal);
    RoutineHandle WaitForRealTime(float seconds);
    RoutineHandle WaitForTime(float seconds);

private:
    static Routine WaitForPauseBody(Handle<ZevPauseGame> self);
    static Routine WaitForBody(Handle<ZevPauseGame> self, Signal signal);
    static Routine WaitForClock(Handle<ZevPauseGame> self, float seconds, bool realClock);
    static Routine Time01Body(Handle<ZevPauseGame> self, float duringTime, bool useRealTime,
                              std::function<void(float)> handler);

    bool paused = false;
    float pauseTime = 0;     ///< seconds of the scaled clock spent in finished pauses
    float pauseRealTime = 0; ///< seconds of the real clock spent in finished pauses
    float startPauseTime = 0;
    float startPauseRealTime = 0;
};
} // namespace zev
