// The Utils helpers that run on the engine: per-frame routines, the general generator, calls by name.
#include "core/anim/time_source.h"
#include "core/util/utils.h"
#include "engine/base/log.h"

#include <algorithm>
#include <malloc.h>

namespace zev::LocalUtils
{
float Utils::AlphaBydeltaTime(float damp)
{
    return std::clamp(CurrentTimeSource().deltaTime() * damp, 0.0f, 1.0f);
}

void Utils::DoWith(float possibility, const std::function<void()>& winAction, const std::function<void()>& loseAction)
{
    const std::function<void()>& action =
        possibility >= CurrentGeneralRandom().Range(0.0f, 1.0f) ? winAction : loseAction;
    if (action)
        action();
}

Routine Utils::NLerp01(int32_t nCnt, std::function<void(float)> handler)
{
    if (!handler)
    {
        LogError("NLerp01: no handler");
        co_return;
    }
    // A count below 1 would divide by zero; it gives the one call the loop would end with.
    if (nCnt < 1)
    {
        handler(1.0f);
        co_return;
    }
    for (int32_t i = 0; i <= nCnt; ++i)
    {
        handler(static_cast<float>(i) / static_cast<float>(nCnt));
        co_await NextFrame();
    }
}

Routine Utils::TimeLerp01(float duringSec, bool userRealTime, std::function<void(float)> handler, bool force01,
                          std::function<void()> onFinish)
{
    if (!handler)
    {
        LogError("TimeLerp01: no handler");
        co_return;
    }
    // The frames' own steps, summed, rather than differences of the absolute clock: those lose precision as the
    // clock grows, so the same move would end a frame apart in a battle started later.
    const auto step = [userRealTime]
    {
        const TimeSource& clock = CurrentTimeSource();
        return static_cast<double>(userRealTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    };
    double elapsed = 0;
    for (bool first = true;; first = false)
    {
        if (!first)
            elapsed += step();
        // A duration of 0 or below would divide by zero or never end: it ends here, as past 1.
        const float p = duringSec > 0 ? static_cast<float>(elapsed / duringSec) : 2.0f;
        if (p > 1)
        {
            if (force01)
                handler(1.0f);
            if (onFinish)
                onFinish();
            co_return;
        }
        handler(p);
        co_await NextFrame();
    }
}

Routine Utils::DoWaitFor(float sec, std::function<void()> onTime)
{
    co_await WaitSeconds(sec);
    if (onTime)
        onTime();
}

RoutineHandle Utils::WaitFor(const Handle<Behaviour>& mb, float sec, std::function<void()> onTime)
{
    Behaviour* host = mb.Get();
    if (!host)
    {
        LogMissing("WaitFor");
        return {};
    }
    return host->StartRoutine(DoWaitFor(sec, std::move(onTime)));
}

bool Utils::Send(const Handle<Component>& obj, std::string_view messageName, const Variant& sender, Case flag)
{
    Component* target = obj.Get();
    if (!target || !target->typeInfo())
        return false;
    const HandlerInfo* handler = target->typeInfo()->FindHandler(messageName, flag);
    if (!handler)
        return false;
    handler->call(*target, std::span<const Variant>(&sender, 1));
    return true;
}

void Utils::RequireGC()
{
    malloc_trim(0);
}
} // namespace zev::LocalUtils
