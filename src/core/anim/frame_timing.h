#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace zev::LocalUtils
{
// Per-frame decisions that an owner asks from its own update step; none registers for frame calls.
// They read the installed TimeSource and GeneralRandom. Main thread only.

/// A rate limiter on real time, so slow motion does not stretch the interval.
class EveryDeltaTime final
{
public:
    explicit EveryDeltaTime(float intervalSec_) : intervalSec(intervalSec_) {}
    /// True at the first call and then once intervalSec of real time has passed since the last true.
    bool IsReady();
    /// IsReady in two halves around a clock read once: whether it would answer true at `now`, which changes
    /// nothing, so that a caller can ask it before its other gates; and the true answer's mark.
    [[nodiscard]] bool DueAt(double now) const
    {
        // In double and with a microsecond to spare: an interval of a whole number of frames must not fall a frame
        // early or late by the last bits of a clock that has run for hours.
        constexpr double Tolerance = 1e-6;
        return now - lastRunTime >= intervalSec - Tolerance;
    }
    void MarkRun(double now) { lastRunTime = now; }

    float intervalSec = 0;
    double lastRunTime = -1e10;
};

/// Fires on exactly one call in every maxN consecutive calls, at phase trigerN.
class EveryNTime final
{
public:
    /// A random phase from the general generator.
    explicit EveryNTime(int32_t period);
    /// triger outside 0..maxN-1 is replaced by a random phase; a period below 1 becomes 1.
    EveryNTime(int32_t period, int32_t triger);
    bool IsReady();

    int32_t maxN = 1;
    int32_t trigerN = 0;
    int32_t cnt = 0;
};

/// Tells where a clock stands against animation frame windows: entering, inside, leaving or past them.
class FrameTest final
{
public:
    enum class Type
    {
        FirstEnable = 0,
        FirstDisable = 1,
        Enable = 2,
        Disable = 3,
        Ended = 4,
    };

    /// One window; startFrame ≥ endFrame is logged and leaves no borders (every test answers Ended).
    FrameTest(float startFrame, float endFrame, float frameRate);
    /// Several ascending windows; empty or unequal arrays are logged and leave no borders.
    FrameTest(std::span<const float> startFrame, std::span<const float> endFrame, float frameRate);

    /// nowT is an animation state's time with useAniStateTime, else elapsed game time (which is halved).
    /// The search never goes back; Clear restarts it.
    Type Test(float nowT, bool useAniStateTime);
    void Clear() { lastId = 0; }

    std::vector<float> points; // [-max, s0, e0, s1, e1, ..., +max] in seconds
    int32_t pointCnt = 0;
    int32_t lastId = 0;
};

/// A frame-rate meter that counts only frames at (nearly) full speed.
class PausableFPSDetector final
{
public:
    /// Once per frame; frames at a time scale of 0.95 or below are ignored.
    void Update();
    void Clear();
    /// Frames per second of counted game time, -1 before any.
    [[nodiscard]] float FPS() const;
    [[nodiscard]] float AccSec() const { return accSec; }

    int32_t frame = 0;
    float accSec = 0;
};

/// Sets the engine's time scale and scales the physics step with it (from the step recorded at boot); a pause
/// (scale 0) keeps the step it had.
void ApplyTimeScale(float scale);

/// Counted slow motion: in force while any request is open. It restores scale 1, not an earlier scale.
class SlowTime final
{
public:
    explicit SlowTime(float scale_) : scale(scale_) {}
    void SlowOne();
    void StopOne();
    void Clear();
    [[nodiscard]] float Scale() const { return scale; }
    [[nodiscard]] bool IsRunning() const { return scaleCnt > 0; }
    [[nodiscard]] int32_t ScaleCnt() const { return scaleCnt; }

    int32_t scaleCnt = 0;
    float scale = 1;
};

/// A weighted draw over indices; a weight of 0 is never drawn.
class Pond final
{
public:
    /// Negative weights are logged and still added.
    explicit Pond(std::span<const float> weights);
    /// An index drawn with probability weight / total from the general generator, or -1 (a total of 0,
    /// or a draw landing exactly on the total).
    int32_t Draw() const;

    std::vector<float> items; // cumulative: items[0] = 0, items[i + 1] = items[i] + w[i]
};

/// Arguments of a timed interpolation from 0 to 1.
struct TimeLerp01Info
{
    TimeLerp01Info() = default;
    TimeLerp01Info(float duringTime_, bool useRealTime_, std::function<void(float)> handler_)
        : duringTime(duringTime_), useRealTime(useRealTime_), handler(std::move(handler_))
    {
    }

    float duringTime = 0;
    bool useRealTime = false;
    std::function<void(float)> handler;
};
} // namespace zev::LocalUtils
