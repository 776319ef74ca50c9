#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/animation_curve.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zev
{
class Transform;
}

namespace zev::ui
{
/// The entrance animation of a window part or list row, played through this base by the window
/// and the recycling list.
class UISelfTweenBase : public Behaviour
{
public:
    virtual void Play(bool forward) = 0;
};

/// Slides its object from a side of the design screen (or from where it stands) to the local
/// position it had when it woke, then optionally pops its scale (the quake). The first frame after
/// a start only counts; the next fixes the start at now + delay. Main thread only.
class UISelfTween final : public UISelfTweenBase
{
public:
    enum class DeparturePos : int32_t
    {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
    };
    enum class Method : int32_t
    {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        BounceIn = 4,
        BounceOut = 5,
    };
    enum class Style : int32_t
    {
        Once = 0,
        Loop = 1,
        PingPong = 2,
    };

    /// The design screen and the UI scale factor that the departure sides use. The window framework
    /// binds its screen scaling here at start-up; unbound, 1280 × 720 at scale 1.
    struct ScreenMetrics
    {
        float designWidth = 1280;
        float designHeight = 720;
        float scale = 1;
    };
    static std::function<ScreenMetrics()> screenMetrics;
    /// The line that last bound `screenMetrics` through SetScreenMetrics; line 0 when none did.
    struct BindLine
    {
        const char* file = "";
        uint32_t line = 0;
    };
    /// Binds the metrics and keeps the caller's line for the hook census (the engine has no registries).
    static void SetScreenMetrics(std::function<ScreenMetrics()> source, const char* file = __builtin_FILE(),
                                 uint32_t line = __builtin_LINE());
    [[nodiscard]] static BindLine ScreenMetricsBinder();

    Method method = Method::Linear;
    DeparturePos InitialPosition = DeparturePos::None;
    Style style = Style::Once;
    float delay = 0;       ///< seconds between the start and the first movement
    float duration = 0.3f; ///< seconds; 0 or less moves within one frame
    Vector3 from_Position;
    Vector3 to_Position; ///< the local position when the component woke
    /// Applied to the eased factor; none leaves it as it is.
    std::optional<AnimationCurve> PostionCurve = DefaultPositionCurve();
    bool hasQuake = false;
    float quakeTime = 0.1f;
    float quakeScale = 1.05f;
    AnimationCurve ScaleCurve = DefaultScaleCurve();
    bool ignoreTimeScale = true; ///< the real-time clock instead of game time
    bool steeperCurves = false;

    void Play(bool forward) override;
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Prepares the run and moves the object to its start, without enabling it.
    void Init();
    void InitPosition();

    [[nodiscard]] float amountPerDelta();
    [[nodiscard]] float tweenFactor() const { return mFactor; }
    void SettweenFactor(float value);
    [[nodiscard]] int32_t direction() const { return mAmountPerDelta < 0 ? -1 : 1; }

    void Sample(float factor, bool isFinished);
    void DoScaleQuake(float delta);
    [[nodiscard]] static float BounceLogic(float val);

    [[nodiscard]] Vector3 value_Position() const;
    void Setvalue_Position(Vector3 value);
    [[nodiscard]] Vector3 value_Scale() const;
    void Setvalue_Scale(Vector3 value);

    /// Before the start: both ends become the current local position. Afterwards nothing.
    void Reset();
    [[nodiscard]] bool isPlaying() const { return play; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] static AnimationCurve DefaultPositionCurve();
    [[nodiscard]] static AnimationCurve DefaultScaleCurve();

private:
    Transform& Trans();

    Transform* mTrans = nullptr;
    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    float timer = 0;
    int32_t cnt = 0;
    bool play = false;
};
} // namespace zev::ui
