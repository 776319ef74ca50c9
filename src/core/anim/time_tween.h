#pragma once

#include "core/anim/my_tween.h"

#include <functional>
#include <utility>

namespace zev::LocalUtils::Animations
{
/// Arguments of a timed tween: drive handler from 0 to 1 over duringTime seconds along a curve.
struct TimeTween01Info
{
    TimeTween01Info() = default;
    TimeTween01Info(float duringTime_, bool useRealTime_, MyTween::TweenType type_, std::function<void(float)> handler_)
        : duringTime(duringTime_), useRealTime(useRealTime_), handler(std::move(handler_)), type(type_)
    {
    }

    float duringTime = 0;
    bool useRealTime = false;
    std::function<void(float)> handler;
    MyTween::TweenType type = MyTween::TweenType::Linear;
};

/// The body of the TimeTween01 routine, one Step per frame: the routine calls Step at once in the frame
/// that starts it and then once per frame until it answers true. The clock is read at construction
/// (real time since start-up, or scaled game time) and at every step. The last call passes exactly 1.
class TimeTween01Stepper final
{
public:
    explicit TimeTween01Stepper(TimeTween01Info info);
    TimeTween01Stepper(float duringTime, bool useRealTime, MyTween::TweenType type, std::function<void(float)> handler);

    /// Calls the handler once; true when the tween has ended (also, logged, when there is no handler).
    bool Step();
    [[nodiscard]] bool IsDone() const { return done; }

private:
    [[nodiscard]] float Now() const;

    TimeTween01Info info;
    float start = 0;
    float end = 0;
    bool done = false;
};
} // namespace zev::LocalUtils::Animations
