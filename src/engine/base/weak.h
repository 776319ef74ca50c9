#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace zev
{
namespace detail
{
/// Calls fn while the object behind the handle lives; once it is gone a call does nothing and
/// answers a default value (nothing for void).
template <class T, class F> class AliveCall final
{
public:
    AliveCall(Handle<T> owner, F fn) : owner(std::move(owner)), fn(std::move(fn)) {}

    template <class... A> auto operator()(A&&... args) const -> std::invoke_result_t<F&, A...>
    {
        using R = std::invoke_result_t<F&, A...>;
        if (!owner)
        {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R();
        }
        return std::invoke(fn, std::forward<A>(args)...);
    }

private:
    Handle<T> owner;
    mutable F fn; // a mutable lambda keeps its state between calls
};

/// Calls fn while the object behind the handle lives, and whenGone (with the same arguments) once it is gone.
template <class T, class F, class G> class AliveOrCall final
{
public:
    AliveOrCall(Handle<T> owner, F fn, G whenGone)
        : owner(std::move(owner)), fn(std::move(fn)), whenGone(std::move(whenGone))
    {
    }

    template <class... A> auto operator()(A&&... args) const -> std::invoke_result_t<F&, A...>
    {
        if (!owner)
            return std::invoke(whenGone, std::forward<A>(args)...);
        return std::invoke(fn, std::forward<A>(args)...);
    }

private:
    Handle<T> owner;
    mutable F fn;
    mutable G whenGone;
};
} // namespace detail

/// A callable that runs `method` (of target's class or a base) on target while target lives, and does nothing once it
/// is destroyed: the guard a callback that may outlive its component needs. A call after the death answers R() (nothing
/// for void), as a Delegate whose target is gone does.
template <class T, class C, class R, class... Args>
requires std::is_base_of_v<Object, T> && std::is_base_of_v<C, T>
[[nodiscard]] auto Weak(T& target, R (C::*method)(Args...))
{
    return [handle = Handle<T>(target), method](Args... args) -> R
    {
        if (T* live = handle.Get())
            return (live->*method)(std::forward<Args>(args)...);
        return R();
    };
}
template <class T, class C, class R, class... Args>
requires std::is_base_of_v<Object, T> && std::is_base_of_v<C, T>
[[nodiscard]] auto Weak(const T& target, R (C::*method)(Args...) const)
{
    return [handle = Handle<const T>(target), method](Args... args) -> R
    {
        if (const T* live = handle.Get())
            return (live->*method)(std::forward<Args>(args)...);
        return R();
    };
}

/// fn, run only while owner lives; once owner is destroyed a call does nothing and answers the default
/// value of fn's result. fn may take any arguments; it should not capture owner's members by reference.
template <class T, class F>
requires std::is_base_of_v<Object, T>
[[nodiscard]] auto WhileAlive(T& owner, F fn)
{
    return detail::AliveCall<T, F>(Handle<T>(owner), std::move(fn));
}

/// fn while owner lives; once owner is destroyed a call runs whenGone instead (a reply that must still fold
/// or report when its window closed first). whenGone takes fn's arguments and answers fn's result type.
template <class T, class F, class G>
requires std::is_base_of_v<Object, T>
[[nodiscard]] auto WhileAliveOr(T& owner, F fn, G whenGone)
{
    return detail::AliveOrCall<T, F, G>(Handle<T>(owner), std::move(fn), std::move(whenGone));
}
/// fn while owner lives, then `then` whether owner lives or not: a load that must still hand its finish on when
/// its window closed first. `then` may be empty.
template <class T, class F, class G>
requires std::is_base_of_v<Object, T>
[[nodiscard]] auto WhileAliveThen(T& owner, F fn, G then)
{
    return WhileAliveOr(
        owner,
        [fn = std::move(fn), then]() mutable
        {
            fn();
            if (then)
                then();
        },
        [then]
        {
            if (then)
                then();
        });
}

/// Runs call, which may destroy owner (a window's finish may close it), and answers whether owner still lives: the
/// re-check a function needs before it goes on with owner's members. An empty call is skipped.
template <class T, class F>
requires std::is_base_of_v<Object, T>
[[nodiscard]] bool StillAliveAfter(T& owner, F&& call)
{
    const Handle<T> handle(owner);
    if constexpr (std::is_constructible_v<bool, F&>)
    {
        if (call)
            std::invoke(call);
    }
    else
        std::invoke(call);
    return static_cast<bool>(handle);
}
} // namespace zev
