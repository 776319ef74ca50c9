#pragma once

#include "core/static_reset.h"

namespace zev
{
/// The game's own time factor on top of a base time scale; the engine's time scale is their product, and the frame
/// times read here are the engine's multiplied by the factor. Main thread only; both values return to 1 when the
/// Engine they were set under ends.
class InternalTime final
{
public:
    InternalTime() = delete;

    [[nodiscard]] static float timeScale() { return _timeScale; }
    static void SetTimeScale(float value);
    [[nodiscard]] static float timeScalefactor() { return _timeScaleFactor; }
    static void SetTimeScalefactor(float value);
    /// Sets the engine's time scale to timeScale × timeScalefactor.
    static void UpdateTimeScale();

    /// The engine's scaled frame time (already under the engine's time scale) × timeScalefactor, in seconds.
    [[nodiscard]] static float deltaTime();
    /// The engine's unscaled frame time × timeScalefactor, in seconds.
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float DeltaTime(bool ignoreTimeScale);

private:
    static void ResetStatics();

    static float _timeScale;
    static float _timeScaleFactor;
    static StaticReset statics;
};
} // namespace zev
