#pragma once

#include "engine/base/handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

namespace zev
{
template <class Signature> class Delegate;

/// A callback that compares equal by target identity and method, for subscribe and unsubscribe by
/// identity. It holds its target weakly (a Handle for engine objects, a weak_ptr for shared ones);
/// calling one whose target is gone does nothing and returns a default value.
template <class R, class... Args> class Delegate<R(Args...)> final
{
public:
    Delegate() = default;

    /// A free or static function; equal to every delegate of the same function.
    Delegate(R (*function)(Args...)) : call(function) { SetMethod(function); }

    /// A method of an engine object (a component, say), held by handle.
    template <class T>
    requires std::is_base_of_v<Object, T> Delegate(const Handle<T>& target, R (T::*method)(Args...))
        : owner(target), bound(true), target(target.Unchecked())
    {
        T* raw = target.Unchecked();
        call = [raw, method](Args... args) -> R { return (raw->*method)(std::forward<Args>(args)...); };
        SetMethod(method);
    }
    template <class T>
    requires std::is_base_of_v<Object, T> Delegate(T& target, R (T::*method)(Args...))
        : Delegate(Handle<T>(target), method)
    {
    }

    /// A method of a shared object, held by weak_ptr.
    template <class T>
    Delegate(const std::shared_ptr<T>& target, R (T::*method)(Args...))
        : weak(target), weakBound(true), target(target.get())
    {
        T* raw = target.get();
        call = [raw, method](Args... args) -> R { return (raw->*method)(std::forward<Args>(args)...); };
        SetMethod(method);
    }

    template <class T>
    requires std::is_base_of_v<Object, T> Delegate(const Handle<T>& target, R (T::*method)(Args...) const)
        : owner(target), bound(true), target(target.Unchecked())
    {
        const T* raw = target.Unchecked();
        call = [raw, method](Args... args) -> R { return (raw->*method)(std::forward<Args>(args)...); };
        SetMethod(method);
    }
    template <class T>
    Delegate(const std::shared_ptr<T>& target, R (T::*method)(Args...) const)
        : weak(target), weakBound(true), target(target.get())
    {
        const T* raw = target.get();
        call = [raw, method](Args... args) -> R { return (raw->*method)(std::forward<Args>(args)...); };
        SetMethod(method);
    }

    /// A lambda that belongs to an engine object; `key` tells apart several lambdas of one owner.
    static Delegate Bind(const ObjectHandle& owner, const void* key, std::function<R(Args...)> function)
    {
        Delegate d;
        d.owner = owner;
        d.bound = true;
        d.target = owner.Unchecked();
        d.call = std::move(function);
        d.SetMethod(key);
        return d;
    }

    /// A lambda that belongs to a shared object.
    static Delegate Bind(const std::weak_ptr<const void>& owner, const void* key, std::function<R(Args...)> function)
    {
        Delegate d;
        d.weak = std::const_pointer_cast<void>(owner.lock());
        d.weakBound = true;
        d.target = owner.lock().get();
        d.call = std::move(function);
        d.SetMethod(key);
        return d;
    }

    /// A plain function object with an identity of its own: only its copies compare equal to it.
    static Delegate FromFunction(std::function<R(Args...)> function)
    {
        Delegate d;
        d.identity = std::make_shared<char>();
        d.target = d.identity.get();
        d.call = std::move(function);
        return d;
    }

    [[nodiscard]] bool IsEmpty() const { return !call; }
    /// Not empty, and its target (if any) still lives.
    [[nodiscard]] bool IsAlive() const
    {
        if (!call)
            return false;
        if (bound && !owner)
            return false;
        return !weakBound || !weak.expired();
    }
    explicit operator bool() const { return IsAlive(); }

    R operator()(Args... args) const
    {
        if (!call || (bound && !owner))
            return R();
        if (weakBound)
        {
            const auto keep = weak.lock(); // the target stays alive during the call
            if (!keep)
                return R();
            return call(std::forward<Args>(args)...);
        }
        return call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const
    {
        return target == other.target && methodType == other.methodType && method == other.method &&
               IsEmpty() == other.IsEmpty();
    }

private:
    template <class M> void SetMethod(M m)
    {
        static_assert(sizeof(M) <= sizeof(method), "method pointer too large");
        method.fill(0);
        std::memcpy(method.data(), &m, sizeof(M));
        methodType = &typeid(M);
    }

    std::function<R(Args...)> call;
    ObjectHandle owner;
    bool bound = false;
    std::weak_ptr<void> weak;
    bool weakBound = false;
    std::shared_ptr<char> identity;
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    const std::type_info* methodType = nullptr;
};
} // namespace zev
