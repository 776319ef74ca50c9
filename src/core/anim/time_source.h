#pragma once

#include <cstdint>

namespace zev
{
/// The engine clocks that the timing helpers, tweens and filters read. By default the current Engine's
/// Time answers (EngineTimeSource); tests may install a ManualTimeSource. Main thread only.
class TimeSource
{
public:
    virtual ~TimeSource() = default;

    [[nodiscard]] virtual float time() const = 0;                 // scaled game time, seconds
    [[nodiscard]] virtual float unscaledTime() const = 0;         // game time without the scale
    [[nodiscard]] virtual float realtimeSinceStartup() const = 0; // runs through pauses
    /// The same at full precision, for differences that must not depend on how long the program has run.
    [[nodiscard]] virtual double realtimeSinceStartupAsDouble() const { return realtimeSinceStartup(); }
    [[nodiscard]] virtual float deltaTime() const = 0;            // this frame's scaled game time
    [[nodiscard]] virtual float unscaledDeltaTime() const = 0;    // this frame's step without the scale
    [[nodiscard]] virtual int32_t frameCount() const = 0;
    [[nodiscard]] virtual float timeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    [[nodiscard]] virtual float fixedDeltaTime() const = 0;
    virtual void SetFixedDeltaTime(float step) = 0;
    /// The physics step recorded when the boot object woke; slow motion scales it.
    [[nodiscard]] virtual float initFixedDeltaTime() const = 0;
};

/// The current Engine's Time (zero without an Engine): the clock in use unless another is installed.
class EngineTimeSource final : public TimeSource
{
public:
    /// Recorded by the boot object when it wakes; the engine's default physics step until then.
    float initFixedStep = 0.02f;

    [[nodiscard]] float time() const override;
    [[nodiscard]] float unscaledTime() const override;
    [[nodiscard]] float realtimeSinceStartup() const override;
    [[nodiscard]] double realtimeSinceStartupAsDouble() const override;
    [[nodiscard]] float deltaTime() const override;
    [[nodiscard]] float unscaledDeltaTime() const override;
    [[nodiscard]] int32_t frameCount() const override;
    [[nodiscard]] float timeScale() const override;
    void SetTimeScale(float scale) override;
    [[nodiscard]] float fixedDeltaTime() const override;
    void SetFixedDeltaTime(float step) override;
    [[nodiscard]] float initFixedDeltaTime() const override { return initFixedStep; }
};

/// The engine adapter that answers while no other clock is installed.
EngineTimeSource& EngineClock();

/// A clock moved by hand: the tests' stub.
class ManualTimeSource final : public TimeSource
{
public:
    float timeValue = 0;
    float unscaledTimeValue = 0;
    float realTimeValue = 0;
    float deltaTimeValue = 0;
    float unscaledDeltaValue = 0;
    int32_t frame = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    float initFixedStep = 0.02f;

    /// One frame of dt seconds of unscaled time: game time moves by dt × scale, real time by dt.
    void Advance(float dt);

    [[nodiscard]] float time() const override { return timeValue; }
    [[nodiscard]] float unscaledTime() const override { return unscaledTimeValue; }
    [[nodiscard]] float realtimeSinceStartup() const override { return realTimeValue; }
    [[nodiscard]] float deltaTime() const override { return deltaTimeValue; }
    [[nodiscard]] float unscaledDeltaTime() const override { return unscaledDeltaValue; }
    [[nodiscard]] int32_t frameCount() const override { return frame; }
    [[nodiscard]] float timeScale() const override { return scale; }
    void SetTimeScale(float s) override { scale = s; }
    [[nodiscard]] float fixedDeltaTime() const override { return fixedStep; }
    void SetFixedDeltaTime(float step) override { fixedStep = step; }
    [[nodiscard]] float initFixedDeltaTime() const override { return initFixedStep; }
};

/// The clock in use: the installed one, else EngineClock().
TimeSource& CurrentTimeSource();
/// Installs a clock (null restores EngineClock()). The caller keeps it alive while installed.
void SetTimeSource(TimeSource* source);
/// CurrentTimeSource().realtimeSinceStartupAsDouble(), the same value: a timer asked by every unit every frame reads
/// the engine's time without the adapter's call.
[[nodiscard]] double CurrentRealTimeAsDouble();

/// The platform's general (unseeded) generator, as the timing helpers use it; never the battle's.
class GeneralRandom
{
public:
    virtual ~GeneralRandom() = default;
    /// Uniform in [min, max), or min when max ≤ min.
    [[nodiscard]] virtual int32_t Range(int32_t min, int32_t max) = 0;
    /// Uniform in [min, max], both ends included.
    [[nodiscard]] virtual float Range(float min, float max) = 0;
};

/// The generator in use: the engine's general Random unless another is installed.
GeneralRandom& CurrentGeneralRandom();
/// Installs a generator (null restores the engine's). The caller keeps it alive while installed.
void SetGeneralRandom(GeneralRandom* random);

/// Installs a clock and a generator for one scope, then restores what was there (tests).
class TimingScope final
{
public:
    explicit TimingScope(TimeSource* source, GeneralRandom* random = nullptr);
    ~TimingScope();
    TimingScope(const TimingScope&) = delete;
    TimingScope& operator=(const TimingScope&) = delete;

private:
    TimeSource* previousSource;
    GeneralRandom* previousRandom;
};
} // namespace zev
