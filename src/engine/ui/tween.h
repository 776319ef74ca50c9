#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/color.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <functional>

namespace zev::ui
{
class Widget;

enum class TweenStyle : uint8_t
{
    Once,
    Loop,
    PingPong,
};

enum class TweenMethod : uint8_t
{
    Linear,
    EaseIn,    ///< 1 − cos(tπ/2)
    EaseOut,   ///< sin(tπ/2)
    EaseInOut, ///< t − sin(2πt)/2π
    Bounce,
};

/// Animates one value from `from` to `to` over `duration` seconds. The first Update fixes the start
/// at now + delay, so the first frame does not move; afterwards the factor advances by
/// dt·direction/duration each Update. Once clamps, samples, disables itself, then calls onFinished
/// (with Tween::current set); Loop wraps; PingPong reflects. Real time unless ignoreTimeScale is off.
class Tween : public Behaviour
{
public:
    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    /// Applied after the method when set (0..1 to the value's fraction).
    std::function<float(float)> animationCurve;
    /// Called when a Once tween ends; handlers read Tween::current. Tween callbacks outlive
    /// windows: bind them by handle.
    Multicast<> onFinished;

    /// The tween whose onFinished is running, else null.
    static Tween* current;

    [[nodiscard]] float tweenFactor() const { return factor; }
    [[nodiscard]] int32_t direction() const { return forward ? 1 : -1; }
    /// Enables the tween in the given direction; its start is fixed by the next Update.
    void Play(bool forwardDirection = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start of the current direction, sampled there.
    void ResetToBeginning();
    /// Starts a tween of kind T on the object, from its current value: Tween::Start<TweenAlpha>(go, 0.2f, 0.0f).
    template <class T, class V> static T& Start(GameObject& object, float duration, V to)
    {
        return T::Start(object, duration, to);
    }
    /// Samples the value at a factor (the method and curve applied).
    void Sample(float factorValue, bool isFinished);
    /// The method and curve applied to a factor.
    [[nodiscard]] float Ease(float t) const;

    void Update() override;

protected:
    virtual void OnUpdate(float value, bool isFinished) = 0;
    void Restart()
    {
        started = false;
        factor = 0;
        forward = true;
    }

private:
    float factor = 0;
    bool forward = true;
    bool started = false;
    double startTime = 0;
};

/// Local position.
class TweenPosition final : public Tween
{
public:
    Vector3 from;
    Vector3 to;
    [[nodiscard]] Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenPosition& Start(GameObject& object, float duration, Vector3 target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// Local scale.
class TweenScale final : public Tween
{
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    [[nodiscard]] Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenScale& Start(GameObject& object, float duration, Vector3 target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// Local Euler angles, each lerped.
class TweenRotation final : public Tween
{
public:
    Vector3 from;
    Vector3 to;
    [[nodiscard]] Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenRotation& Start(GameObject& object, float duration, Vector3 target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// The alpha of the object's widget, else of its panel.
class TweenAlpha final : public Tween
{
public:
    float from = 1;
    float to = 1;
    [[nodiscard]] float value() const;
    void SetValue(float v);
    static TweenAlpha& Start(GameObject& object, float duration, float target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// The colour of the object's widget.
class TweenColor final : public Tween
{
public:
    Color from = Color::White();
    Color to = Color::White();
    [[nodiscard]] Color value() const;
    void SetValue(Color v);
    static TweenColor& Start(GameObject& object, float duration, Color target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};

/// The width and height of the object's widget, rounded half to even.
class TweenSize final : public Tween
{
public:
    Vector2 from{100, 100};
    Vector2 to{100, 100};
    [[nodiscard]] Vector2 value() const;
    void SetValue(Vector2 v);
    static TweenSize& Start(GameObject& object, float duration, Vector2 target);

protected:
    void OnUpdate(float value, bool isFinished) override;
};
} // namespace zev::ui
