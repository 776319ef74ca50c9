/*
 * Advances a factor between 0 and 1 each frame, eases it and hands the result to a subclass that
 * writes one property of its object. A subclass's Start finds or adds the component, takes the
 * live value as `from`, rewinds and enables it. From then on Update drives Sample, which calls
 * Ease and then the subclass's OnUpdate. A Once tween disables itself at its end, so it must be
 * enabled again to run again.
 */
#include "engine/ui/tween.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"
#include "engine/base/rounding.h"
#include "engine/engine.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

namespace zev::ui
{
Tween* Tween::current = nullptr;

namespace
{
float BounceOut(float t)
{
    // The usual four-arc bounce easing.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Reuses a tween of the same kind, so a second start redirects the running one instead of adding a
// rival that writes the same value. Only the duration is set here: style, method, delay, curve and
// onFinished handlers stay as an earlier use left them.
template <class T> T& StartOn(GameObject& object, float duration)
{
    T* tween = object.GetComponent<T>();
    if (!tween)
        tween = &object.AddComponent<T>();
    tween->duration = duration;
    return *tween;
}

// Does not clamp t, so an animationCurve that returns more than 1 overshoots `to`.
Vector3 Lerp3(Vector3 a, Vector3 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
} // namespace

// Keeps the factor, so reversing halfway continues from the middle. A Once tween already at 1 that
// is played forward again finishes at once unless ResetToBeginning is called first.
void Tween::Play(bool forwardDirection)
{
    forward = forwardDirection;
    started = false;
    SetEnabled(true);
}

// Reads the direction set by the last Play or Restart: after PlayReverse the beginning is factor
// 1. It does not enable the tween.
void Tween::ResetToBeginning()
{
    started = false;
    factor = forward ? 0.0f : 1.0f;
    Sample(factor, false);
}

float Tween::Ease(float t) const
{
    float v = t;
    switch (method)
    {
    case TweenMethod::Linear:
        break;
    case TweenMethod::EaseIn:
        v = 1.0f - math::Cos(t * Mathf::PI / 2.0f);
        break;
    case TweenMethod::EaseOut:
        v = math::Sin(t * Mathf::PI / 2.0f);
        break;
    case TweenMethod::EaseInOut:
        v = t - math::Sin(2.0f * Mathf::PI * t) / (2.0f * Mathf::PI);
        break;
    case TweenMethod::Bounce:
        v = BounceOut(t);
        break;
    }
    // The curve receives the method's output, not the raw factor: EaseIn at 0.5 passes about 0.293
    // to it.
    return animationCurve ? animationCurve(v) : v;
}

void Tween::Sample(float factorValue, bool isFinished)
{
    // Only the input is clamped; the eased result may leave 0..1.
    OnUpdate(Ease(Mathf::Clamp01(factorValue)), isFinished);
}

void Tween::Update()
{
    const Clock& clock = gameObject().world().engine().clock();
    const double now = ignoreTimeScale ? clock.realTime() : clock.time();
    // The delta must come from the same clock as `now`, or the delay and the movement would run at
    // different speeds.
    auto dt = static_cast<float>(ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime());
    if (!started)
    {
        started = true;
        startTime = now + static_cast<double>(delay);
        // This delta covers time before the start, so it is dropped. With a delay, the first frame
        // past startTime applies its whole delta.
        dt = 0;
    }
    if (now < startTime)
        return;
    // A zero duration ends at the first Update.
    const float step = duration > 0 ? dt / duration : 1.0f;
    factor += forward ? step : -step;
    if (style == TweenStyle::Loop)
    {
        // A factor of exactly 1 is left alone, so the end value can be shown. Floor also serves
        // negatives: -0.25 - (-1) = 0.75.
        if (factor > 1)
            factor -= math::Floor(factor);
        else if (factor < 0)
            factor -= math::Floor(factor);
    }
    else if (style == TweenStyle::PingPong)
    {
        if (factor > 1)
        {
            // The overshoot is played backwards: 1.25 becomes 0.75 and the direction flips.
            factor = 1 - (factor - math::Floor(factor));
            forward = !forward;
        }
        else if (factor < 0)
        {
            factor = -factor;
            factor -= math::Floor(factor);
            forward = !forward;
        }
    }
    // The duration test ends a zero-length tween in either direction; the clamp below then puts
    // the factor on the bound it was heading for.
    if (style == TweenStyle::Once && (duration <= 0 || (forward ? factor >= 1 : factor <= 0)))
    {
        factor = Mathf::Clamp01(factor);
        Sample(factor, true);
        // Disabled before the handlers run, so a handler that plays this tween again is not undone
        // afterwards.
        SetEnabled(false);
        // Saved and restored rather than nulled, so a tween that finishes inside another's handler
        // leaves the outer one as current.
        Tween* outer = current;
        current = this;
        onFinished();
        current = outer;
        return;
    }
    Sample(factor, false);
}

Vector3 TweenPosition::value() const
{
    return transform().localPosition();
}
void TweenPosition::SetValue(Vector3 v)
{
    transform().SetLocalPosition(v);
}
void TweenPosition::OnUpdate(float t, bool)
{
    SetValue(Lerp3(from, to, t));
}
TweenPosition& TweenPosition::Start(GameObject& object, float duration, Vector3 target)
{
    auto& t = StartOn<TweenPosition>(object, duration);
    // Read before the restart, so the movement begins where the object stands, even in the middle
    // of an earlier tween.
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}

Vector3 TweenScale::value() const
{
    return transform().localScale();
}
void TweenScale::SetValue(Vector3 v)
{
    transform().SetLocalScale(v);
}
void TweenScale::OnUpdate(float t, bool)
{
    SetValue(Lerp3(from, to, t));
}
TweenScale& TweenScale::Start(GameObject& object, float duration, Vector3 target)
{
    auto& t = StartOn<TweenScale>(object, duration);
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}

Vector3 TweenRotation::value() const
{
    return transform().localEulerAngles();
}
void TweenRotation::SetValue(Vector3 v)
{
    transform().SetLocalEulerAngles(v);
}
void TweenRotation::OnUpdate(float t, bool)
{
    SetValue(Lerp3(from, to, t));
}
TweenRotation& TweenRotation::Start(GameObject& object, float duration, Vector3 target)
{
    auto& t = StartOn<TweenRotation>(object, duration);
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}

// SetValue looks for the widget and the panel in the same order, so the value read as `from`
// belongs to the component that is written.
float TweenAlpha::value() const
{
    if (const auto* w = GetComponent<Widget>())
        return w->alpha;
    if (const auto* p = GetComponent<Panel>())
        return p->alpha;
    return 1;
}
void TweenAlpha::SetValue(float v)
{
    if (auto* w = GetComponent<Widget>())
        w->alpha = v;
    else if (auto* p = GetComponent<Panel>())
        p->alpha = v;
}
void TweenAlpha::OnUpdate(float t, bool)
{
    SetValue(from + (to - from) * t);
}
TweenAlpha& TweenAlpha::Start(GameObject& object, float duration, float target)
{
    auto& t = StartOn<TweenAlpha>(object, duration);
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}

// Without a widget the value reads as white and SetValue does nothing, so the tween still runs and
// finishes.
Color TweenColor::value() const
{
    const auto* w = GetComponent<Widget>();
    return w ? w->color : Color::White();
}
void TweenColor::SetValue(Color v)
{
    if (auto* w = GetComponent<Widget>())
        w->color = v;
}
void TweenColor::OnUpdate(float t, bool)
{
    SetValue(Color::LerpUnclamped(from, to, t));
}
TweenColor& TweenColor::Start(GameObject& object, float duration, Color target)
{
    auto& t = StartOn<TweenColor>(object, duration);
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}

Vector2 TweenSize::value() const
{
    const auto* w = GetComponent<Widget>();
    return w ? Vector2{static_cast<float>(w->width()), static_cast<float>(w->height())} : Vector2{};
}
// Rounds only what is written. OnUpdate works from the float ends each frame, so rounding errors
// do not add up: 100 to 103 at 0.5 is 101.5 and is stored as 102.
void TweenSize::SetValue(Vector2 v)
{
    if (auto* w = GetComponent<Widget>())
        w->SetSize(RoundToInt32(v.x), RoundToInt32(v.y));
}
void TweenSize::OnUpdate(float t, bool)
{
    SetValue({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
}
TweenSize& TweenSize::Start(GameObject& object, float duration, Vector2 target)
{
    auto& t = StartOn<TweenSize>(object, duration);
    t.from = t.value();
    t.to = target;
    t.Restart();
    t.SetEnabled(true);
    return t;
}
} // namespace zev::ui

// The names stand in the order of the enumerators; a new enumerator needs its name at the same
// place.
ZEV_UI_ENUM_NAMES(zev::ui::TweenStyle, "Once", "Loop", "PingPong")
ZEV_UI_ENUM_NAMES(zev::ui::TweenMethod, "Linear", "EaseIn", "EaseOut", "EaseInOut", "Bounce")

namespace zev::ui
{
// The shared settings are registered once and reach each kind through Base<Tween>. The curve and
// onFinished are not properties and are set from code.
ZEV_REGISTER_TYPE_AS(Tween, "ui.Tween")
    .Property("method", &Tween::method)
    .Property("style", &Tween::style)
    .Property("duration", &Tween::duration)
    .Property("delay", &Tween::delay)
    .Property("ignoreTimeScale", &Tween::ignoreTimeScale);
ZEV_REGISTER_TYPE_AS(TweenPosition, "ui.TweenPosition")
    .Base<Tween>()
    .Property("from", &TweenPosition::from)
    .Property("to", &TweenPosition::to);
ZEV_REGISTER_TYPE_AS(TweenScale, "ui.TweenScale")
    .Base<Tween>()
    .Property("from", &TweenScale::from)
    .Property("to", &TweenScale::to);
ZEV_REGISTER_TYPE_AS(TweenRotation, "ui.TweenRotation")
    .Base<Tween>()
    .Property("from", &TweenRotation::from)
    .Property("to", &TweenRotation::to);
ZEV_REGISTER_TYPE_AS(TweenAlpha, "ui.TweenAlpha")
    .Base<Tween>()
    .Property("from", &TweenAlpha::from)
    .Property("to", &TweenAlpha::to);
ZEV_REGISTER_TYPE_AS(TweenColor, "ui.TweenColor")
    .Base<Tween>()
    .Property("from", &TweenColor::from)
    .Property("to", &TweenColor::to);
ZEV_REGISTER_TYPE_AS(TweenSize, "ui.TweenSize")
    .Base<Tween>()
    .Property("from", &TweenSize::from)
    .Property("to", &TweenSize::to);
} // namespace zev::ui
