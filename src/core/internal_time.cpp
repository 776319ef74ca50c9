/*
 * Keeps a base time scale and a factor, and pushes their product to the engine whenever either is
 * set through its setter.
 */
#include "core/internal_time.h"

#include "engine/time.h"

namespace zev
{
float InternalTime::_timeScale = 1;
float InternalTime::_timeScaleFactor = 1;
StaticReset InternalTime::statics{&InternalTime::ResetStatics};

void InternalTime::ResetStatics()
{
    _timeScale = 1;
    _timeScaleFactor = 1;
}

void InternalTime::SetTimeScale(float value)
{
    _timeScale = value;
    UpdateTimeScale();
}

void InternalTime::SetTimeScalefactor(float value)
{
    _timeScaleFactor = value;
    UpdateTimeScale();
}

void InternalTime::UpdateTimeScale()
{
    // Needed on each change, as ResetStatics is what returns both values to 1.
    statics.Arm();
    Time::SetTimeScale(_timeScale * _timeScaleFactor);
}

float InternalTime::deltaTime()
{
    // The factor counts twice, since the engine's time already includes it: scale 1 and factor 0.5
    // give a quarter of the step.
    return Time::deltaTime() * _timeScaleFactor;
}

float InternalTime::unscaledDeltaTime()
{
    return Time::unscaledDeltaTime() * _timeScaleFactor;
}

float InternalTime::DeltaTime(bool ignoreTimeScale)
{
    return ignoreTimeScale ? unscaledDeltaTime() : deltaTime();
}
} // namespace zev
