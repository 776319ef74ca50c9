#include "core/anim/time_source.h"

#include "core/math/xs_random.h"
#include "engine/time.h"

namespace zev
{
namespace
{
TimeSource* installedSource = nullptr;
GeneralRandom* installedRandom = nullptr;

/// Stands in until the engine's generator is installed; its draws follow the engine's scaling rules.
class FallbackRandom final : public GeneralRandom
{
public:
    int32_t Range(int32_t min, int32_t max) override
    {
        if (max <= min)
            return min;
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
    }

    float Range(float min, float max) override
    {
        const float value = static_cast<float>(Next() & 0x7FFFFF) / 8388607.0f;
        return min + (max - min) * value;
    }

private:
    uint32_t Next() { return static_cast<uint32_t>(static_cast<uint64_t>(generator.Randl()) >> 32); }

    LocalUtils::AdditionalMath::XSRandom generator{0x5EED};
};

FallbackRandom& FallbackGenerator()
{
    static FallbackRandom random;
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

float EngineTimeSource::deltaTime() const
{
    return Time::deltaTime();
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
    static EngineTimeSource clock;
    return clock;
}

void ManualTimeSource::Advance(float dt)
{
    // Accumulated in double so that long runs do not drift, read back as float like the engine's Time.
    const double scaled = static_cast<double>(dt) * scale;
    timeValue = static_cast<float>(static_cast<double>(timeValue) + scaled);
    unscaledTimeValue = static_cast<float>(static_cast<double>(unscaledTimeValue) + dt);
    realTimeValue = static_cast<float>(static_cast<double>(realTimeValue) + dt);
    deltaTimeValue = static_cast<float>(scaled);
    ++frame;
}

TimeSource& CurrentTimeSource()
{
    return installedSource ? *installedSource : EngineClock();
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
    if (source)
        installedSource = source;
    if (random)
        installedRandom = random;
}

TimingScope::~TimingScope()
{
    installedSource = previousSource;
    installedRandom = previousRandom;
}
} // namespace zev
