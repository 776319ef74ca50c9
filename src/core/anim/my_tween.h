#pragma once

#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace zev
{
class Routine;
}

namespace zev::LocalUtils::Animations
{
struct TimeTween01Info; // time_tween.h

/// The 32 easing curves: each maps progress t to begin + (target - begin) × f(t), in float. t is not
/// clamped (except by Linear and Spring): outside 0..1 the formulas extrapolate.
class MyTween final
{
public:
    /// Tables hold these as text by exact name (ParseTweenType).
    enum class TweenType : int32_t
    {
        EaseInQuad = 0,
        EaseOutQuad = 1,
        EaseInOutQuad = 2,
        EaseInCubic = 3,
        EaseOutCubic = 4,
        EaseInOutCubic = 5,
        EaseInQuart = 6,
        EaseOutQuart = 7,
        EaseInOutQuart = 8,
        EaseInQuint = 9,
        EaseOutQuint = 10,
        EaseInOutQuint = 11,
        EaseInSine = 12,
        EaseOutSine = 13,
        EaseInOutSine = 14,
        EaseInExpo = 15,
        EaseOutExpo = 16,
        EaseInOutExpo = 17,
        EaseInCirc = 18,
        EaseOutCirc = 19,
        EaseInOutCirc = 20,
        Linear = 21,
        Spring = 22,
        EaseInBounce = 23,
        EaseOutBounce = 24,
        EaseInOutBounce = 25,
        EaseInBack = 26,
        EaseOutBack = 27,
        EaseInOutBack = 28,
        EaseInElastic = 29,
        EaseOutElastic = 30,
        EaseInOutElastic = 31,
    };
    static constexpr int32_t TweenTypeCount = 32;

    /// The enumeration name ("EaseInOutQuad"), or empty for a value outside the enumeration.
    static std::string_view TweenTypeName(TweenType type);
    /// Exact, case-sensitive name; nothing for any other text.
    static std::optional<TweenType> ParseTweenType(std::string_view name);

    static float EaseInQuad(float begin, float target, float t);
    static float EaseOutQuad(float begin, float target, float t);
    static Vector3 EaseOutQuad(Vector3 begin, Vector3 target, float t);
    static float EaseInOutQuad(float begin, float target, float t);
    static float EaseInCubic(float begin, float target, float t);
    static float EaseOutCubic(float begin, float target, float t);
    static float EaseInOutCubic(float begin, float target, float t);
    static float EaseInQuart(float begin, float target, float t);
    static float EaseOutQuart(float begin, float target, float t);
    static float EaseInOutQuart(float begin, float target, float t);
    static float EaseInQuint(float begin, float target, float t);
    static float EaseOutQuint(float begin, float target, float t);
    static float EaseInOutQuint(float begin, float target, float t);
    static float EaseInSine(float begin, float target, float t);
    static float EaseOutSine(float begin, float target, float t);
    static float EaseInOutSine(float begin, float target, float t);
    static float EaseInExpo(float begin, float target, float t);
    static float EaseOutExpo(float begin, float target, float t);
    static float EaseInOutExpo(float begin, float target, float t);
    static float EaseInCirc(float begin, float target, float t);
    static float EaseOutCirc(float begin, float target, float t);
    static float EaseInOutCirc(float begin, float target, float t);
    static float Linear(float begin, float target, float t);
    static float Spring(float begin, float target, float t);
    static float EaseInBounce(float begin, float target, float t);
    static float EaseOutBounce(float begin, float target, float t);
    static float EaseInOutBounce(float begin, float target, float t);
    static float EaseInBack(float begin, float target, float t);
    static float EaseOutBack(float begin, float target, float t);
    static float EaseInOutBack(float begin, float target, float t);
    static float EaseInElastic(float begin, float target, float t);
    static float EaseOutElastic(float begin, float target, float t);
    static float EaseInOutElastic(float begin, float target, float t);

    /// The curve of type; any other value logs "tween mothod not specified" and gives begin.
    static float Tween(TweenType type, float begin, float target, float t);
    /// Tween(type, 0, 1, t clamped to 0..1).
    static float Tween01(TweenType type, float t);

    /// A routine for the caller to start on one of its behaviours: handler(Tween01(type, progress))
    /// once per frame from the starting frame on, over duringTime seconds of real time since
    /// start-up (useRealTime) or game time; the last call passes exactly 1. See TimeTween01Stepper.
    static Routine TimeTween01(float duringTime, bool useRealTime, TweenType type, std::function<void(float)> handler);
    static Routine TimeTween01(TimeTween01Info info);
};
} // namespace zev::LocalUtils::Animations
