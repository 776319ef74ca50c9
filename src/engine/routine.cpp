#include "engine/routine.h"

#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine_scheduler.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr double WaitTolerance = 1e-6;

std::string Describe(const detail::RoutineState& s)
{
    std::string text = s.name.empty() ? std::string("routine") : "routine '" + s.name + "'";
    if (s.host)
        text += " of " + s.host->DisplayName();
    return text;
}
} // namespace

// ---- Routine and handles ----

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
    RoutineHandle child = parent->scheduler->Start(*parent->host, {}, std::move(*this), false);
    return parent->scheduler->SuspendOnChild(*parent, child.Get());
}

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

Wait NextFrame()
{
    return Wait(Wait::Kind::Frames);
}

Wait WaitFrames(int32_t frames)
{
    Wait w(Wait::Kind::Frames);
    w.frames = std::max(frames, 1); // zero frames still takes one
    return w;
}

Wait WaitSeconds(float seconds)
{
    Wait w(Wait::Kind::Seconds);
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

Wait WaitWhile(std::function<bool()> predicate)
{
    Wait w(Wait::Kind::While);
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
        return false;
    }
    RoutineHandle child = parent->scheduler->Start(*h, {}, std::move(body), false);
    return parent->scheduler->SuspendOnChild(*parent, child.Get());
}

ChildWait Child(Behaviour& host, Routine body)
{
    return ChildWait(host, std::move(body));
}

// ---- Scheduler ----

namespace detail
{
RoutineScheduler::RoutineScheduler(Engine& engine_) : engine(engine_) {}

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, std::string name, Routine body, bool replaceNamed)
{
    if (body.IsEmpty())
    {
        LogError("An empty routine cannot be started on " + host.DisplayName());
        return {};
    }
    const GameObject& object = host.gameObject();
    if (host.IsDestroyed() || object.IsDestroyed() || object.IsPendingDestroy() || !object.activeInHierarchy())
    {
        LogError("Routine " + (name.empty() ? std::string() : "'" + name + "' ") + "could not start: " +
                 host.DisplayName() + " is " + (object.activeInHierarchy() ? "being destroyed" : "inactive"));
        return {};
    }
    if (replaceNamed && !name.empty())
        StopNamed(host, name);

    auto state = std::make_shared<RoutineState>();
    state->seq = nextSeq++;
    state->host = &host;
    state->name = std::move(name);
    state->coro = body.Release();
    state->coro.promise().state = state.get();
    state->scheduler = this;
    routines.push_back(state);
    host.routines.push_back(state.get());
    Resume(*state); // the first step runs now
    return RoutineHandle(state);
}

void RoutineScheduler::SetWait(RoutineState& s, WaitState wait)
{
    if (s.wait == WaitState::FixedUpdate)
        --waitingFixed;
    else if (s.wait == WaitState::EndOfFrame)
        --waitingEndOfFrame;
    s.wait = wait;
    if (wait == WaitState::FixedUpdate)
        ++waitingFixed;
    else if (wait == WaitState::EndOfFrame)
        ++waitingEndOfFrame;
}

void RoutineScheduler::Suspend(RoutineState& s, const Wait& wait)
{
    const Clock& clock = engine.clock();
    s.createFrame = clock.frameCount();
    s.createPass = currentPass;
    s.predicate = nullptr;
    s.operation = nullptr;
    switch (wait.kind)
    {
    case Wait::Kind::Frames:
        SetWait(s, WaitState::Frames);
        s.targetFrame = s.createFrame + wait.frames;
        break;
    case Wait::Kind::Seconds:
        SetWait(s, WaitState::Seconds);
        s.start = clock.time();
        s.length = wait.seconds;
        break;
    case Wait::Kind::RealSeconds:
        SetWait(s, WaitState::RealSeconds);
        s.start = clock.realTime();
        s.length = wait.seconds;
        break;
    case Wait::Kind::EndOfFrame:
        SetWait(s, WaitState::EndOfFrame);
        break;
    case Wait::Kind::FixedUpdate:
        SetWait(s, WaitState::FixedUpdate);
        break;
    case Wait::Kind::Until:
    case Wait::Kind::While:
        SetWait(s, wait.kind == Wait::Kind::Until ? WaitState::Until : WaitState::While);
        s.predicate = wait.predicate;
        break;
    case Wait::Kind::Operation:
        SetWait(s, WaitState::Operation);
        s.operation = wait.operation;
        break;
    }
}

bool RoutineScheduler::SuspendOnChild(RoutineState& parent, RoutineState* child)
{
    if (!child || child->done)
        return false;
    SetWait(parent, WaitState::Child);
    parent.childEnded = false;
    parent.createFrame = engine.clock().frameCount();
    parent.createPass = currentPass;
    child->waiters.push_back(parent.weak_from_this());
    return true;
}

bool RoutineScheduler::Eligible(RoutineState& s, PassKind kind)
{
    const Clock& clock = engine.clock();
    if (kind == PassKind::Fixed)
        return s.wait == WaitState::FixedUpdate && currentPass > s.createPass;
    if (kind == PassKind::EndOfFrame)
        return s.wait == WaitState::EndOfFrame && currentPass > s.createPass;
    const bool laterFrame = clock.frameCount() > s.createFrame;
    switch (s.wait)
    {
    case WaitState::Frames:
        return clock.frameCount() >= s.targetFrame;
    case WaitState::Seconds:
        return laterFrame && clock.timeScale() > 0 && clock.time() - s.start >= s.length - WaitTolerance;
    case WaitState::RealSeconds:
        return laterFrame && clock.realTime() - s.start >= s.length - WaitTolerance;
    case WaitState::Until:
    case WaitState::While:
    {
        if (!laterFrame)
            return false;
        bool value = false;
        try
        {
            value = s.predicate ? s.predicate() : true;
        }
        catch (const std::exception& e)
        {
            LogError("Exception in the wait condition of " + Describe(s) + ": " + e.what());
            Stop(s);
            return false;
        }
        return s.wait == WaitState::Until ? value : !value;
    }
    case WaitState::Operation:
        return laterFrame && (!s.operation || s.operation->isDone());
    case WaitState::Child:
        return s.childEnded;
    default:
        return false;
    }
}

void RoutineScheduler::Resume(RoutineState& s)
{
    if (s.done || s.running || !s.coro)
        return;
    SetWait(s, WaitState::None);
    s.predicate = nullptr;
    s.operation = nullptr;
    World& world = engine.world();
    world.EnterCall();
    s.running = true;
    s.coro.resume();
    s.running = false;
    if (auto error = s.coro.promise().error)
    {
        s.coro.promise().error = nullptr;
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            LogError("Exception in " + Describe(s) + ": " + e.what());
        }
        catch (...)
        {
            LogError("Exception in " + Describe(s));
        }
    }
    if (s.coro.done() || s.stopRequested)
        Finish(s);
    world.LeaveCall();
}

void RoutineScheduler::Finish(RoutineState& s)
{
    if (s.done)
        return;
    s.done = true;
    SetWait(s, WaitState::None);
    s.predicate = nullptr;
    s.operation = nullptr;
    if (s.coro)
    {
        auto coro = s.coro;
        s.coro = {};
        coro.destroy(); // after its step returned: never from inside it
    }
    if (s.host)
        std::erase(s.host->routines, &s);
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    for (const auto& w : waiters)
    {
        auto parent = w.lock();
        if (!parent || parent->done || parent->wait != WaitState::Child)
            continue;
        // A parent resumes in the same pass when its child ends in it; otherwise next pass.
        if (currentPass != 0)
            ready.push_back(parent);
        else
            parent->childEnded = true;
    }
}

void RoutineScheduler::Stop(RoutineState& s)
{
    if (s.done)
        return;
    if (s.running)
    {
        s.stopRequested = true; // ends when its current step returns
        return;
    }
    Finish(s);
}

void RoutineScheduler::StopAllOf(Behaviour& host)
{
    const auto list = host.routines;
    for (RoutineState* s : list)
        Stop(*s);
}

void RoutineScheduler::StopNamed(Behaviour& host, std::string_view name)
{
    const auto list = host.routines;
    for (RoutineState* s : list)
        if (s->name == name)
            Stop(*s);
}

void RoutineScheduler::StopEverything()
{
    for (const auto& s : routines)
        if (!s->done && !s->running)
            Finish(*s);
    ready.clear();
    routines.clear();
    waitingFixed = 0;
    waitingEndOfFrame = 0;
}

void RoutineScheduler::RunPass(PassKind kind)
{
    if ((kind == PassKind::Fixed && waitingFixed == 0) || (kind == PassKind::EndOfFrame && waitingEndOfFrame == 0))
        return;
    currentPass = nextPass++;
    // Routines started during the pass are not visited: they take their next step next frame.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i)
    {
        RoutineState& s = *routines[i];
        if (!s.done && !s.running && Eligible(s, kind))
            Resume(s);
        while (!ready.empty())
        {
            auto parent = ready.front();
            ready.erase(ready.begin());
            if (!parent->done && parent->wait == WaitState::Child)
                Resume(*parent);
        }
    }
    currentPass = 0;
    Compact();
}

void RoutineScheduler::Compact()
{
    std::erase_if(routines, [](const auto& s) { return s->done; });
}

int32_t RoutineScheduler::Count() const
{
    int32_t n = 0;
    for (const auto& s : routines)
        n += s->done ? 0 : 1;
    return n;
}
} // namespace detail
} // namespace zev
