#pragma once

#include <cstdint>

namespace zev
{
enum class ClockMode : uint8_t
{
    Virtual, // tests and simulation: exact steps, no wall-clock reads
    Real,    // the interactive runner: monotonic, capped steps
};

/// One Engine's clocks. State is double; the game reads floats through Time.
/// On the virtual clock every time is a product (base + frames·h), never a running sum, and is
/// re-based when the step or the time scale changes.
class Clock final
{
public:
    explicit Clock(ClockMode mode);

    [[nodiscard]] ClockMode mode() const { return clockMode; }
    /// Phase 1 of a frame: the virtual step h, or the measured real step.
    void BeginFrame(double dt);
    /// How many fixed steps this frame runs (at most 8).
    int32_t TakeFixedSteps();

    [[nodiscard]] double time() const;
    [[nodiscard]] double unscaledTime() const;
    [[nodiscard]] double realTime() const;
    [[nodiscard]] double deltaTime() const { return inFixedStep ? fixedStepValue : scaledDelta; }
    [[nodiscard]] double unscaledDeltaTime() const { return unscaledDelta; }
    [[nodiscard]] int64_t frameCount() const { return frames; }
    [[nodiscard]] float timeScale() const { return scale; }
    /// Negative values are refused with an error.
    void SetTimeScale(float value);
    [[nodiscard]] float fixedStep() const { return static_cast<float>(fixedStepValue); }
    void SetFixedStep(float value);
    [[nodiscard]] float maxDeltaTime() const { return static_cast<float>(maxDelta); }
    void SetMaxDeltaTime(float value);
    /// Jumps real (and wall) time alone: app pauses, the facade's big tick.
    void AdvanceRealOnly(double seconds);

    bool inFixedStep = false;

private:
    void Rebase();

    ClockMode clockMode;
    int64_t frames = 0;
    double h = 0;
    int64_t k = 0; // frames since the last re-base of real and unscaled time
    double realBase = 0;
    double unscaledBase = 0;
    int64_t kGame = 0; // frames since the last re-base of game time
    double gameBase = 0;
    float scale = 1;
    double scaledDelta = 0;
    double unscaledDelta = 0;
    double fixedStepValue = 0.02;
    double maxDelta = 1.0 / 3.0;
    double fixedAccumulator = 0;
    // Real mode: sums of measured steps, and the monotonic start.
    double realGame = 0;
    double realUnscaled = 0;
    double realOffset = 0;
    int64_t startNanos = 0;
};

/// The current Engine's clock values, as the game reads them (zero without an Engine).
class Time final
{
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realTime();
    static double timeAsDouble();
    static double realTimeAsDouble();
    static int32_t frameCount();
    static float timeScale();
    static void SetTimeScale(float value);
    static float fixedStep();
    static void SetFixedStep(float value);
    static float maxDeltaTime();
    static void SetMaxDeltaTime(float value);
};
} // namespace zev
