/*
 * Decides which clock and which random generator the callers get. Two file-level pointers hold the
 * installed ones, and null means the engine's own, reached through thin adapters over Time and
 * Random. The Set functions replace a pointer outright, while TimingScope saves both and puts them
 * back when it ends.
 */
#include "core/anim/time_source.h"

#include "engine/base/random.h"
#include "engine/time.h"

namespace zev
{
namespace
{
// Not owned, and nothing here clears it when the clock is destroyed.
TimeSource* installedSource = nullptr;
GeneralRandom* installedRandom = nullptr;

/// The engine's general generator, until start-up or a test installs another.
class EngineRandom final : public GeneralRandom
{
public:
    int32_t Range(int32_t min, int32_t max) override { return Random::Global().Range(min, max); }
    float Range(float min, float max) override { return Random::Global().Range(min, max); }
};

EngineRandom& FallbackGenerator()
{
    // Built on first use and shared by later calls.
    static EngineRandom random;
    return random;
}
} // namespace

float EngineTimeSource::time() const
{
    return Time::time();
}

float EngineTimeSource::unscaledTime() const
{
    return Time::unscaledTime();
}

float EngineTimeSource::realtimeSinceStartup() const
{
    return Time::realTime();
}

double EngineTimeSource::realtimeSinceStartupAsDouble() const
{
    return Time::realTimeAsDouble();
}

float EngineTimeSource::deltaTime() const
{
    return Time::deltaTime();
}

float EngineTimeSource::unscaledDeltaTime() const
{
    return Time::unscaledDeltaTime();
}

int32_t EngineTimeSource::frameCount() const
{
    return Time::frameCount();
}

float EngineTimeSource::timeScale() const
{
    return Time::timeScale();
}

void EngineTimeSource::SetTimeScale(float scale)
{
    Time::SetTimeScale(scale);
}

float EngineTimeSource::fixedDeltaTime() const
{
    return Time::fixedStep();
}

void EngineTimeSource::SetFixedDeltaTime(float step)
{
    Time::SetFixedStep(step);
}

EngineTimeSource& EngineClock()
{
    // One lasting object, so an initFixedStep written to it is kept while another clock is
    // installed.
    static EngineTimeSource clock;
    return clock;
}

// With dt = 0.25 and scale 0.5, game time gains 0.125 while unscaled and real time gain 0.25.
void ManualTimeSource::Advance(float dt)
{
    // Accumulated in double so that long runs do not drift, read back as float like the engine's Time.
    const double scaled = static_cast<double>(dt) * scale;
    timeValue = static_cast<float>(static_cast<double>(timeValue) + scaled);
    unscaledTimeValue = static_cast<float>(static_cast<double>(unscaledTimeValue) + dt);
    realTimeValue = static_cast<float>(static_cast<double>(realTimeValue) + dt);
    deltaTimeValue = static_cast<float>(scaled);
    unscaledDeltaValue = dt;
    // Counts a frame even when dt or scale is 0.
    ++frame;
}

TimeSource& CurrentTimeSource()
{
    // Looked up on each call; a reference kept from earlier does not follow a later installation.
    return installedSource ? *installedSource : EngineClock();
}

double CurrentRealTimeAsDouble()
{
    // The direct branch must read the same engine value as
    // EngineTimeSource::realtimeSinceStartupAsDouble, or the two routes would disagree.
    return installedSource ? installedSource->realtimeSinceStartupAsDouble() : Time::realTimeAsDouble();
}

void SetTimeSource(TimeSource* source)
{
    installedSource = source;
}

GeneralRandom& CurrentGeneralRandom()
{
    return installedRandom ? *installedRandom : FallbackGenerator();
}

void SetGeneralRandom(GeneralRandom* random)
{
    installedRandom = random;
}

TimingScope::TimingScope(TimeSource* source, GeneralRandom* random)
    : previousSource(installedSource), previousRandom(installedRandom)
{
    // Null keeps the current clock here, unlike SetTimeSource, where it restores the engine's. The
    // old pointers were saved by the initialisers before this.
    if (source)
        installedSource = source;
    if (random)
        installedRandom = random;
}

TimingScope::~TimingScope()
{
    // Restores unconditionally, which also undoes Set calls made inside the scope; overlapping
    // scopes must therefore end in reverse order.
    installedSource = previousSource;
    installedRandom = previousRandom;
}
} // namespace zev
