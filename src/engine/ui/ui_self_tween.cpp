/*
 * Moves an object from an offset start to the position it had on waking, then optionally pulses
 * its scale. Awake stores the target; Start, Init and Play go through InitPosition, which clears
 * the run and places the object at its start. Update then lets one frame pass, fixes the start
 * time, advances mFactor and has Sample write the position. The screen metrics behind the offsets
 * are one static hook shared by all instances, saved and put back through the engine's hook
 * registry.
 */
#include "engine/ui/ui_self_tween.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/property_codecs.h"
#include "engine/world.h"

#include <cmath>
#include <memory>
#include <utility>

namespace zev::ui
{
std::function<UISelfTween::ScreenMetrics()> UISelfTween::screenMetrics;

namespace
{
using MetricsHook = std::function<UISelfTween::ScreenMetrics()>;

// The hook and its binding line travel together, so a restored hook reports the line that bound
// it.
struct BoundMetrics
{
    MetricsHook hook;
    UISelfTween::BindLine where;
};
// Where SetScreenMetrics last bound; a direct assignment (tests) keeps no line.
UISelfTween::BindLine lastBinder;

std::shared_ptr<void> SaveScreenMetrics()
{
    return std::make_shared<BoundMetrics>(BoundMetrics{UISelfTween::screenMetrics, lastBinder});
}

// Null clears both the hook and its line. The hook is moved out, so a saved state can be put back
// only once.
void PutScreenMetrics(std::shared_ptr<void> saved)
{
    BoundMetrics back = saved ? std::move(*static_cast<BoundMetrics*>(saved.get())) : BoundMetrics();
    UISelfTween::screenMetrics = std::move(back.hook);
    lastBinder = back.where;
}

// The binding is the window framework's, made under one Engine: it ends with that Engine.
const bool screenMetricsResetWithEngine = Engine::RegisterHookRegistry(&SaveScreenMetrics, &PutScreenMetrics);
} // namespace

void UISelfTween::SetScreenMetrics(std::function<ScreenMetrics()> source, const char* file, uint32_t line)
{
    screenMetrics = std::move(source);
    // Tests the member because `source` has been moved from. Binding an empty function also clears
    // the line.
    lastBinder = screenMetrics ? BindLine{file, line} : BindLine{};
}

UISelfTween::BindLine UISelfTween::ScreenMetricsBinder()
{
    // The hook is public and can be emptied directly, so a remembered line counts only while a
    // hook is set.
    return screenMetrics ? lastBinder : BindLine{};
}

AnimationCurve UISelfTween::DefaultPositionCurve()
{
    return AnimationCurve{{{0, 0, 0, 1}, {1, 1, 0, 0}}};
}

AnimationCurve UISelfTween::DefaultScaleCurve()
{
    return AnimationCurve{{{0, 0, 0, 1}, {0.5f, 1, 0, 0}, {1, 0, -1, 0}}};
}

// Fetched on first use, so Init or Play does not depend on Awake having run. The const getters
// call transform() themselves because this writes the cache.
Transform& UISelfTween::Trans()
{
    if (!mTrans)
        mTrans = &transform();
    return *mTrans;
}

void UISelfTween::Play(bool forward)
{
    mStarted = false;
    play = true;
    InitPosition();
    // InitPosition has just reset the rate, so this call works it out again. The sign goes on
    // afterwards because a recalculated rate is positive.
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward)
        mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
}

void UISelfTween::Init()
{
    mStarted = false;
    play = true;
    InitPosition();
}

void UISelfTween::InitPosition()
{
    cnt = 0;
    mStartTime = 0;
    // Zero marks the cached rate as stale: any other duration differs from it and is recalculated,
    // while a duration of 0 keeps the 1000 below.
    mDuration = 0;
    mAmountPerDelta = 1000;
    mFactor = 0;
    const ScreenMetrics screen = screenMetrics ? screenMetrics() : ScreenMetrics{};
    // The position at this moment, not to_Position, is the base of the offset.
    const Vector3 p = Trans().localPosition();
    switch (InitialPosition)
    {
    case DeparturePos::None:
        from_Position = p;
        break;
    case DeparturePos::Up:
        // The scale multiplies the sum, not just the offset. From (10, 20) with the default
        // metrics, Up starts at (10, 740); at scale 0.5 it starts at (5, 370).
        from_Position = (p + Vector3(0, screen.designHeight, 0)) * screen.scale;
        break;
    case DeparturePos::Down:
        from_Position = (p + Vector3(0, -screen.designHeight, 0)) * screen.scale;
        break;
    case DeparturePos::Left:
        from_Position = (p + Vector3(-screen.designWidth, 0, 0)) * screen.scale;
        break;
    case DeparturePos::Right:
        from_Position = (p + Vector3(screen.designWidth, 0, 0)) * screen.scale;
        break;
    }
    Trans().SetLocalPosition(from_Position);
}

// Factor change per second, cached until duration changes: 0.3 s gives about 3.33. The 1000 for
// zero or less crosses the whole range in any frame longer than a millisecond.
float UISelfTween::amountPerDelta()
{
    if (duration != mDuration)
    {
        mDuration = duration;
        mAmountPerDelta = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
    }
    return mAmountPerDelta;
}

// Only stores the factor; the object moves at the next Sample.
void UISelfTween::SettweenFactor(float value)
{
    mFactor = Mathf::Clamp01(value);
}

// Four arcs split near 1/2.75, 2/2.75 and 2.5/2.75, each peaking close to 1. The dips come late in
// the range, so used directly it bounces at the arrival.
float UISelfTween::BounceLogic(float val)
{
    if (val < 0.363636f)
        return 7.5625f * val * val;
    if (val < 0.727272f)
    {
        const float x = val - 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (val < 0.90909f)
    {
        const float x = val - 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    const float x = val - 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

void UISelfTween::Sample(float factor, bool isFinished)
{
    (void)isFinished;
    float v = Mathf::Clamp01(factor);
    switch (method)
    {
    case Method::Linear:
        break;
    case Method::EaseIn:
        v = 1 - math::Sin((1 - v) * Mathf::PI * 0.5f);
        // Squaring slows the departure further: at 0.5 the eased 0.293 becomes 0.086.
        if (steeperCurves)
            v *= v;
        break;
    case Method::EaseOut:
        v = math::Sin(v * Mathf::PI * 0.5f);
        if (steeperCurves)
            v = 1 - (1 - v) * (1 - v);
        break;
    case Method::EaseInOut:
        v = v - math::Sin(2 * Mathf::PI * v) / (2 * Mathf::PI);
        if (steeperCurves)
        {
            // Maps to -1..1, squares the distance from the nearer end and maps back, which pushes
            // values outwards: 0.25 eases to 0.091 and then to about 0.017.
            const float w = 2 * v - 1;
            const float rest = 1 - std::fabs(w);
            v = Mathf::Sign(w) * (1 - rest * rest) * 0.5f + 0.5f;
        }
        break;
    case Method::BounceIn:
        v = BounceLogic(v);
        break;
    case Method::BounceOut:
        // The same arcs mirrored in both axes, so this one bounces while leaving the start.
        v = 1 - BounceLogic(1 - v);
        break;
    }
    if (PostionCurve)
        v = PostionCurve->Evaluate(v);
    // A curve result beyond 0..1 carries the object past an end. At exactly 1 the start has no
    // weight and the object stands on to_Position.
    Trans().SetLocalPosition(from_Position * (1 - v) + to_Position * v);
}

void UISelfTween::DoScaleQuake(float delta)
{
    const float k = ScaleCurve.Evaluate(delta);
    // A curve value of 0 gives scale 1 and a value of 1 gives quakeScale, in all three axes.
    const float f = 1 + k * (quakeScale - 1);
    Trans().SetLocalScale(Vector3(f, f, f));
}

Vector3 UISelfTween::value_Position() const
{
    return transform().localPosition();
}

void UISelfTween::Setvalue_Position(Vector3 value)
{
    Trans().SetLocalPosition(value);
}

Vector3 UISelfTween::value_Scale() const
{
    return transform().localScale();
}

void UISelfTween::Setvalue_Scale(Vector3 value)
{
    Trans().SetLocalScale(value);
}

void UISelfTween::Reset()
{
    // OnDisable clears mStarted, so a tween that was disabled accepts Reset again.
    if (mStarted)
        return;
    from_Position = Trans().localPosition();
    to_Position = from_Position;
}

void UISelfTween::Awake()
{
    // Must be read before InitPosition moves the object, or the offset start would become the
    // target.
    to_Position = Trans().localPosition();
}

void UISelfTween::Start()
{
    if (!enabled())
        return;
    mStarted = false;
    play = true;
    InitPosition();
}

void UISelfTween::OnDisable()
{
    // The factor and the frame count stay. When enabled again in mid-run, the tween fixes a new
    // start, waits for the delay and goes on from where it was.
    mStarted = false;
}

void UISelfTween::Update()
{
    if (!play)
        return;
    const Clock& clock = gameObject().world().engine().clock();
    const auto delta = static_cast<float>(ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime());
    const auto now = static_cast<float>(ignoreTimeScale ? clock.realTime() : clock.time());
    if (!mStarted)
    {
        // One frame passes before the start is fixed, so that layout settles first.
        if (cnt < 1)
        {
            ++cnt;
            return;
        }
        mStarted = true;
        // Without a delay this same Update goes on to move the object by its delta.
        mStartTime = now + delay;
        timer = 0;
    }
    if (now < mStartTime)
        return;
    mFactor += delta * amountPerDelta();
    if (style == Style::PingPong)
    {
        if (mFactor > 1)
        {
            mFactor = 1 - (mFactor - math::Floor(mFactor));
            // The sign of the rate is the direction, which direction() reads.
            mAmountPerDelta = -mAmountPerDelta;
        }
        else if (mFactor < 0)
        {
            mFactor = -mFactor;
            mFactor -= math::Floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    else if (style == Style::Loop && mFactor > 1)
        mFactor -= math::Floor(mFactor);

    // Both bounds count as running, so a Once run ends only when a step takes the factor past one
    // of them.
    if (style != Style::Once || (mFactor >= 0 && mFactor <= 1))
    {
        Sample(mFactor, false);
        return;
    }
    // Clamping to the bound lets the next step cross it again, which brings each quake frame back
    // here. A frame with zero delta stays on the bound and only samples.
    mFactor = Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    const bool atEnd = direction() > 0 ? mFactor == 1 : mFactor == 0;
    if (!atEnd)
        return;
    if (hasQuake && timer <= quakeTime)
    {
        // Added before use, so the last ratio can pass 1: with steps of 0.04 s and a quakeTime of
        // 0.1 s the ratios are 0.4, 0.8 and 1.2.
        timer += delta;
        DoScaleQuake(timer / quakeTime);
        return;
    }
    // Removes what the last quake frame left. It also runs without a quake, so a finished Once run
    // leaves scale 1 whatever the object had before.
    Trans().SetLocalScale(Vector3::one());
    SetEnabled(false);
    play = false;
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::UISelfTween::DeparturePos, "None", "Up", "Down", "Left", "Right")
ZEV_UI_ENUM_NAMES(zev::ui::UISelfTween::Method, "Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut")
ZEV_UI_ENUM_NAMES(zev::ui::UISelfTween::Style, "Once", "Loop", "PingPong")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(UISelfTweenBase, "UISelfTweenBase");
// The two end positions and the curves are not properties: Awake and InitPosition fill in the
// positions, and the curves keep their defaults unless code replaces them.
ZEV_REGISTER_TYPE_AS(UISelfTween, "UISelfTween")
    .Base<UISelfTweenBase>()
    .Property("method", &UISelfTween::method)
    .Property("InitialPosition", &UISelfTween::InitialPosition)
    .Property("style", &UISelfTween::style)
    .Property("delay", &UISelfTween::delay)
    .Property("duration", &UISelfTween::duration)
    .Property("hasQuake", &UISelfTween::hasQuake)
    .Property("quakeTime", &UISelfTween::quakeTime)
    .Property("quakeScale", &UISelfTween::quakeScale)
    .Property("ignoreTimeScale", &UISelfTween::ignoreTimeScale)
    .Property("steeperCurves", &UISelfTween::steeperCurves);
} // namespace zev::ui
