#pragma once

// The countdowns of the timed event panels and windows: a millisecond value split into days and a clock text,
// and the once-per-second routine that shows it while the facade's clock lowers it.

#include "engine/base/handle.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class Behaviour;

namespace events
{
/// A remaining time in whole units, each the part below the next unit.
struct CountdownParts
{
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
};

/// Milliseconds split into days, hours, minutes and seconds; a negative value counts as 0.
[[nodiscard]] CountdownParts SplitMs(int64_t ms);
/// "{0}:{1}:{2}" with hours, minutes and seconds, each with a leading zero below 10.
[[nodiscard]] std::string ClockText(const CountdownParts& parts);

/// What a countdown reads and shows. The routine reads `remaining` afresh on every pass, since the facade's
/// clock lowers the cached value each whole second.
struct Countdown
{
    std::function<int64_t()> remaining;
    std::function<bool()> enabled;            ///< the owner's component is enabled
    std::function<void(CountdownParts)> show; ///< one pass's values
    std::function<void(bool ended)> finished; ///< ended: the time ran out; else the clock stood still or disabled
};

/// Shows the time once a second while it is above 0 and the owner is enabled. A pass that finds the time
/// unchanged since the pass before counts; the second such pass ends the routine (the first pass always
/// counts and shows), so a clock that stopped does not leave the labels frozen: the owner rereads and restarts.
Routine RunCountdown(Handle<Behaviour> host, Countdown countdown);
} // namespace events
} // namespace zev
