#pragma once

#include "engine/routine.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace zev
{
/// What a state body yields at the end of a step: nothing (wait one frame), a span of scaled game time, or a
/// started routine to wait for until it has ended.
struct StateYield
{
    enum class Kind : uint8_t
    {
        Frame,
        Seconds,
        Routine,
    };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    RoutineHandle routine;

    /// The yield of a frame, the common one: no handle to build, move and drop at each step.
    struct FrameTag
    {
    };

    StateYield() = default;
    StateYield(FrameTag) {}
    StateYield(RoutineHandle handle) : kind(Kind::Routine), routine(std::move(handle)) {}
    static FrameTag NextFrame() { return {}; }
    static StateYield Seconds(float s)
    {
        StateYield y;
        y.kind = Kind::Seconds;
        y.seconds = s;
        return y;
    }
};

/// The body of a state: a coroutine that its runner steps by hand, one step per frame, so that the runner can
/// hold it back (delay, suspension) or drop it (halt) between steps. A body ends by returning; each `co_yield`
/// ends one step. Parameters are taken by value: the body outlives its caller.
class StateRoutine final
{
public:
    struct promise_type
    {
        StateYield current;
        std::exception_ptr error;
        // Kept by the runner beside what each step reads, so that a frame's step touches the body's frame alone.
        bool live = false;      ///< the runner may step the body: its state runs, unsuspended, in this run
        void* runner = nullptr; ///< the runner's own record of the run

        StateRoutine get_return_object()
        {
            return StateRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(StateYield::FrameTag) noexcept
        {
            if (current.kind == StateYield::Kind::Routine)
                current = StateYield();
            else
            {
                current.kind = StateYield::Kind::Frame;
                current.seconds = 0.0f;
            }
            return {};
        }
        std::suspend_always yield_value(StateYield value)
        {
            // Every state yields every frame, mostly a frame or a span: no handle to move then.
            if (value.kind == StateYield::Kind::Routine || current.kind == StateYield::Kind::Routine)
                current = std::move(value);
            else
            {
                current.kind = value.kind;
                current.seconds = value.seconds;
            }
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    StateRoutine() = default;
    StateRoutine(StateRoutine&& other) noexcept : coro(std::exchange(other.coro, {})) {}
    StateRoutine& operator=(StateRoutine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            coro = std::exchange(other.coro, {});
        }
        return *this;
    }
    StateRoutine(const StateRoutine&) = delete;
    StateRoutine& operator=(const StateRoutine&) = delete;
    ~StateRoutine() { Reset(); }

    [[nodiscard]] bool IsEmpty() const { return !coro; }
    [[nodiscard]] bool IsDone() const { return !coro || coro.done(); }
    /// Runs the body up to its next yield; false once it has ended. An exception escaping the body ends it and is
    /// rethrown here.
    bool MoveNext()
    {
        const bool more = ResumeBody();
        if (HasError())
            std::rethrow_exception(TakeError());
        return more;
    }
    /// The same step, leaving an escaping exception for TakeError: the runner's every-frame road throws nothing.
    bool ResumeBody() noexcept
    {
        if (IsDone())
            return false;
        coro.resume();
        return !coro.done();
    }
    [[nodiscard]] bool HasError() const noexcept { return coro && coro.promise().error; }
    std::exception_ptr TakeError() noexcept { return coro ? std::exchange(coro.promise().error, {}) : nullptr; }
    /// The value of the last yield.
    [[nodiscard]] const StateYield& Current() const { return coro.promise().current; }
    /// Null for an empty body.
    [[nodiscard]] promise_type* Promise() const { return coro ? &coro.promise() : nullptr; }

private:
    explicit StateRoutine(Handle h) : coro(h) {}
    void Reset()
    {
        if (coro)
            coro.destroy();
        coro = {};
    }
    Handle coro;
};
} // namespace zev
