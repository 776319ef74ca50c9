/*
 * Turns each thing a routine can co_await into work for the scheduler. The Wait builders only fill
 * in a value, and nothing is timed or queued until await_suspend passes it on through the
 * RoutineState in the awaiting promise, which the scheduler sets when it starts the routine.
 * Awaiting a routine, handle or child parks the parent on that child instead, and an answer of
 * false lets the parent run on without suspending.
 */
#include "engine/routine.h"

#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine_scheduler.h"

#include <algorithm>

namespace zev
{
namespace
{
std::string Describe(const detail::RoutineState& s)
{
    std::string text = s.name.empty() ? std::string("routine") : "routine '" + s.name + "'";
    if (s.host)
        text += " of " + s.host->DisplayName();
    return text;
}
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (coro)
            coro.destroy();
        coro = other.coro;
        other.coro = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (coro)
        coro.destroy();
}

bool Routine::await_suspend(CoroutineHandle awaiting)
{
    detail::RoutineState* parent = awaiting.promise().state;
    // Start runs the child's first step before it returns. A child that ends in that step gives a
    // null Get(), so the parent goes on at once.
    RoutineHandle child = parent->scheduler->Start(*parent->host, {}, std::move(*this), false);
    return parent->scheduler->SuspendOnChild(*parent, child.Get());
}

// The raw pointer holds no ownership once the lock is gone: use it right away and don't store it.
detail::RoutineState* RoutineHandle::Get() const
{
    auto s = state.lock();
    return s && !s->done ? s.get() : nullptr;
}

bool RoutineHandle::IsDone() const
{
    return Get() == nullptr;
}

void RoutineHandle::Stop() const
{
    if (detail::RoutineState* s = Get())
        s->scheduler->Stop(*s);
}

std::string RoutineHandle::name() const
{
    auto s = state.lock();
    return s ? s->name : std::string();
}

bool RoutineHandle::await_suspend(Routine::CoroutineHandle awaiting)
{
    detail::RoutineState* parent = awaiting.promise().state;
    return parent->scheduler->SuspendOnChild(*parent, Get());
}

void Wait::await_suspend(Routine::CoroutineHandle awaiting) const
{
    detail::RoutineState* s = awaiting.promise().state;
    s->scheduler->Suspend(*s, *this);
}

void FrameSteps::await_suspend(Routine::CoroutineHandle awaiting) const noexcept
{
    Routine::promise_type& promise = awaiting.promise();
    // The scheduler queues a plain one-frame wait after the step returns; the stored step is then
    // called where the routine would have been resumed.
    promise.nextFrame = true;
    promise.state->frameStep = step;
    promise.state->frameStepContext = context;
}

Wait WaitFrames(int32_t frames)
{
    Wait w(Wait::Kind::Frames);
    // With 3 frames, a wait begun in frame 10 is due in frame 13.
    w.frames = std::max(frames, 1); // zero frames still takes one
    return w;
}

Wait WaitSeconds(float seconds)
{
    Wait w(Wait::Kind::Seconds);
    // Counted from the clock at the await, so a stored Wait starts afresh each time.
    w.seconds = seconds;
    return w;
}

Wait WaitRealSeconds(float seconds)
{
    Wait w(Wait::Kind::RealSeconds);
    w.seconds = seconds;
    return w;
}

Wait WaitEndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}

Wait WaitFixedUpdate()
{
    return Wait(Wait::Kind::FixedUpdate);
}

Wait WaitUntil(std::function<bool()> predicate)
{
    Wait w(Wait::Kind::Until);
    w.predicate = std::move(predicate);
    return w;
}

Wait WaitUntilReading(std::function<bool()> predicate)
{
    Wait w = WaitUntil(std::move(predicate));
    w.predicateOnlyReads = true;
    return w;
}

Wait WaitSum(float& sum, float limit)
{
    Wait w(Wait::Kind::Sum);
    w.sum = &sum;
    // From 0 with limit 0.5 and steps of 0.25, this resumes in the second later pass;
    // WaitSumReached takes a third.
    w.seconds = limit;
    return w;
}

Wait WaitSumReached(float& sum, const float& limit)
{
    Wait w(Wait::Kind::Sum);
    w.sum = &sum;
    w.sumLimit = &limit;
    w.sumChecksFirst = true;
    return w;
}

Wait WaitWhile(std::function<bool()> predicate)
{
    Wait w(Wait::Kind::While);
    // An empty predicate counts as true, which keeps this wait going but ends a WaitUntil.
    w.predicate = std::move(predicate);
    return w;
}

Wait WaitFor(std::shared_ptr<AsyncOperation> operation)
{
    Wait w(Wait::Kind::Operation);
    w.operation = std::move(operation);
    return w;
}

ChildWait::ChildWait(Behaviour& host_, Routine body_) : host(host_), body(std::move(body_)) {}

bool ChildWait::await_suspend(Routine::CoroutineHandle awaiting)
{
    detail::RoutineState* parent = awaiting.promise().state;
    Behaviour* h = host.Get();
    if (!h)
    {
        LogError("A child routine of " + Describe(*parent) + " has no host");
        // The parent carries on, and the unstarted body is freed with this ChildWait.
        return false;
    }
    RoutineHandle child = parent->scheduler->Start(*h, {}, std::move(body), false);
    return parent->scheduler->SuspendOnChild(*parent, child.Get());
}

ChildWait Child(Behaviour& host, Routine body)
{
    return ChildWait(host, std::move(body));
}
} // namespace zev
