#pragma once

#include "engine/base/handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace zev
{
class AsyncOperation;
class Behaviour;

namespace detail
{
struct RoutineState;
}

/// The return type of a routine body (a C++20 coroutine). Parameters are taken by value: the
/// routine outlives its caller's references. Awaiting a Routine starts it on the same host and
/// waits until it ends.
class Routine final
{
public:
    struct promise_type
    {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;
        bool nextFrame = false; // the step ended in `co_await NextFrame()`; the scheduler queues it on return

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coro(other.coro) { other.coro = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine(); // a body never started is freed here

    [[nodiscard]] bool IsEmpty() const { return !coro; }
    /// Hands the coroutine over to the scheduler.
    CoroutineHandle Release()
    {
        auto h = coro;
        coro = {};
        return h;
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(CoroutineHandle awaiting);
    void await_resume() const noexcept {}

private:
    explicit Routine(CoroutineHandle h) : coro(h) {}
    CoroutineHandle coro;
};

/// A weak reference to a started routine; done once it ended or was stopped. Awaiting it waits
/// for it to end (at once when it already has).
class RoutineHandle final
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state(std::move(s)) {}

    [[nodiscard]] bool IsDone() const;
    void Stop() const;
    [[nodiscard]] std::string name() const;
    bool operator==(const RoutineHandle& other) const
    {
        return !state.owner_before(other.state) && !other.state.owner_before(state);
    }

    bool await_ready() const noexcept { return IsDone(); }
    bool await_suspend(Routine::CoroutineHandle awaiting);
    void await_resume() const noexcept {}

    [[nodiscard]] detail::RoutineState* Get() const;

private:
    std::weak_ptr<detail::RoutineState> state;
};

/// What a routine waits for; a storable value, awaited with co_await.
class Wait final
{
public:
    enum class Kind : uint8_t
    {
        Frames,
        Seconds,
        RealSeconds,
        EndOfFrame,
        FixedUpdate,
        Until,
        While,
        Operation,
        Sum,
    };

    Wait(Kind kind_) : kind(kind_) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle awaiting) const;
    void await_resume() const noexcept {}

    Kind kind;
    int32_t frames = 1;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    float* sum = nullptr;
    const float* sumLimit = nullptr; // read at each check instead of seconds
    bool sumChecksFirst = false;
    bool predicateOnlyReads = false;
};

/// The wait of NextFrame, the common one: the step only marks its frame and the scheduler queues it
/// once the step has returned, with no callbacks to build or free. Converts to a Wait for storing.
class FrameWait final
{
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle awaiting) const noexcept { awaiting.promise().nextFrame = true; }
    void await_resume() const noexcept {}
    operator Wait() const { return Wait(Wait::Kind::Frames); }
};

/// A frame wait whose later steps are plain calls: from the next frame on, each routine pass that would resume the
/// routine calls step(context) in its place, at the routine's place in start order, for as long as it answers true;
/// the first false resumes the routine in that same pass. The call is the routine's step: a stop asked for in it
/// ends the routine once it returns. It must not throw: nothing catches there, so that the call costs no more than
/// the step it makes. For a routine that hands each frame to a body of its own, which saves a resume and a suspend
/// per frame. The context lives in the routine's frame.
class FrameSteps final
{
public:
    using Step = bool (*)(void* context) noexcept;
    FrameSteps(Step step_, void* context_) : step(step_), context(context_) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle awaiting) const noexcept;
    void await_resume() const noexcept {}

private:
    Step step;
    void* context;
};

/// Resume rules: no wait resumes in the pass that created it. Frame, time, condition and operation
/// waits are checked in the routine phase of later frames; fixed-step and end-of-frame waits in
/// their next pass (an end-of-frame wait made before phase 13 resumes the same frame).
inline FrameWait NextFrame()
{
    return {};
}
Wait WaitFrames(int32_t frames);
/// Scaled time: never resumes at time scale 0.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitEndOfFrame();
Wait WaitFixedUpdate();
/// Name the lambda before awaiting: `auto ready = [&] { ... }; co_await WaitUntil(ready);`.
Wait WaitUntil(std::function<bool()> predicate);
Wait WaitWhile(std::function<bool()> predicate);
/// WaitUntil for a condition that only reads (no state changes, no logging): a wait of idle frames may ask it at
/// each frame it would pass, and passes the frame while it is false. Name the lambda first, as for WaitUntil.
Wait WaitUntilReading(std::function<bool()> predicate);
Wait WaitFor(std::shared_ptr<AsyncOperation> operation);
/// Adds each later frame's scaled step to `sum`, as a float, in that frame's routine pass, and resumes in the first
/// pass at which it is at least `limit`: a countdown summed frame by frame that a wait of idle frames can pass.
/// `sum` must outlive the wait (a local of the routine or a field of its host).
Wait WaitSum(float& sum, float limit);
/// The same for a countdown tested before its frame's step is added: resumes in the first later pass that finds
/// `sum` at least `limit`, both read as they are then (another step may change them), and adds the frame's step
/// to `sum` in each pass that does not. Both must outlive the wait.
Wait WaitSumReached(float& sum, const float& limit);

template <class T>
requires std::is_base_of_v<AsyncOperation, T> Wait operator co_await(std::shared_ptr<T> operation)
{
    return WaitFor(std::move(operation));
}

/// Starts body on host and waits for it; a parent resumes in the same pass when its child ends in
/// that pass, else in the next routine pass. A stopped child counts as ended.
class ChildWait final
{
public:
    ChildWait(Behaviour& host, Routine body);
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::CoroutineHandle awaiting);
    void await_resume() const noexcept {}

private:
    Handle<Behaviour> host;
    Routine body;
};

ChildWait Child(Behaviour& host, Routine body);
} // namespace zev
