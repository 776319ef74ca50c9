#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev
{
/// The line that bound a hook. Taken by __builtin_FILE and __builtin_LINE, which both compilers fill at the
/// caller when they are default arguments (std::source_location is missing from clang 14 with libstdc++ 12).
struct HookBinder
{
    const char* file = ""; ///< as the compiler was given it: absolute, or relative to the build folder
    uint32_t line = 0;     ///< 0: none

    /// The caller's line: `hook.Bind(fn, HookBinder::Here())` in a helper that binds for its caller.
    [[nodiscard]] static constexpr HookBinder Here(const char* file = __builtin_FILE(),
                                                   uint32_t line = __builtin_LINE()) noexcept
    {
        return {file, line};
    }
};

namespace detail
{
/// Logs "empty hook <Registry>.<name>" the first time an Engine sees an empty hook called.
void WarnEmptyHook(const void* hook);

/// A callable that a hook of that function type can hold, other than a hook of the same type (a copy).
template <class F, class Self, class Function>
concept AnswersAs = std::is_constructible_v<Function, F> && !std::is_same_v<std::decay_t<F>, Self>;
} // namespace detail

/// A hook of a delegate registry: a std::function that, called while empty, logs once which hook it
/// is and returns the value-initialised result instead of throwing. It keeps where it was last bound:
/// `hook = fn;` and `hook.Bind(fn)` both record the binding line, so the program can say who answers it.
template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> : public std::function<R(Args...)>
{
public:
    using Base = std::function<R(Args...)>;

    Hook() = default;
    /// A hook made from a callable records the line that made it: `hook = fn;` converts fn here (the default
    /// arguments are taken where the conversion happens, at the assignment) and then moves it in.
    // The implicit conversion is what records the binder; AnswersAs leaves this hook type out, so the copy and
    // move constructors stay in view.
    template <detail::AnswersAs<Hook, Base> F>
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions,bugprone-forwarding-reference-overload)
    Hook(F&& fn, const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE()) : Base(std::forward<F>(fn))
    {
        if (*this)
            binderValue = HookBinder{file, line};
    }
    Hook(const Hook&) = default;
    Hook(Hook&&) noexcept = default;
    Hook& operator=(const Hook&) = default;
    Hook& operator=(Hook&&) noexcept = default;
    ~Hook() = default;

    /// Binds fn (empty: unbinds) and records where, as `hook = fn;` does.
    void Bind(Base fn, const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE())
    {
        Bind(std::move(fn), HookBinder{file, line});
    }
    /// For a helper that binds on behalf of its caller's line.
    void Bind(Base fn, HookBinder where)
    {
        Base::operator=(std::move(fn));
        binderValue = *this ? where : HookBinder();
    }

    /// Where the hook was last bound; line 0 when it is empty or was filled another way.
    [[nodiscard]] const HookBinder& binder() const { return binderValue; }

    R operator()(Args... args) const
    {
        if (!*this)
        {
            detail::WarnEmptyHook(this);
            // A result with no empty value (a routine) throws std::bad_function_call, as a std::function does.
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>)
                return R();
        }
        return Base::operator()(std::forward<Args>(args)...);
    }

private:
    HookBinder binderValue;
};

/// One hook as the program's composition sees it.
struct HookInfo
{
    std::string registry;
    std::string name;
    bool empty = true;
    /// "src/dir/file.cpp:12": the line that bound it; empty when it is empty or no binding line was recorded.
    std::string binder;
};

/// Every hook of every registry, in registration order; a registry's values that are not hooks are left out.
[[nodiscard]] std::vector<HookInfo> ListHooks();

/// "src/dir/file.cpp:12": a line of the tree as the tree names it, whether the build gave the compiler an absolute or
/// a "../.." path; empty for line 0.
[[nodiscard]] std::string SourceLine(const HookBinder& where);

/// Makes a registry of static hooks (a struct whose static `Members()` returns `ZEV_HOOKS(a, b, ...)`) get
/// back, when an Engine ends, what it held when that Engine began: the hooks filled under one Engine end
/// with it, so no later Engine, test or second client sees them. The name is the registry's in warnings
/// and lists. The registry's struct says `ZEV_HOOKS_REGISTERED_IN_SOURCE;` and its .cpp ends with
/// `const bool AlertHooks::resetWithEngine = ResetWithEngine<AlertHooks>("AlertHooks");`: the templates
/// below are instantiated, and the registration run, in that one file instead of in every includer.
template <class Registry> bool ResetWithEngine(const char* name);

namespace detail
{
/// A registry's members, tied, with their names as written (comma-separated, possibly qualified).
template <class Tuple> struct NamedHooks
{
    const char* names;
    Tuple hooks;
};
template <class Tuple> NamedHooks(const char*, Tuple) -> NamedHooks<Tuple>;

template <class T> struct IsHookType : std::false_type
{
};
template <class S> struct IsHookType<std::function<S>> : std::true_type
{
};
template <class S> struct IsHookType<Hook<S>> : std::true_type
{
};

struct HookSlot
{
    const void* address = nullptr;
    bool isHook = false;
    bool empty = false;
    HookBinder binder;
};

using DescribeHooksFn = const char* (*)(std::vector<HookSlot>& slots);
bool AddHookRegistry(const char* name, std::shared_ptr<void> (*save)(), void (*put)(std::shared_ptr<void>),
                     DescribeHooksFn describe);

template <class Registry>
using HookValues = decltype(std::apply([](auto&... hooks) { return std::tuple<std::decay_t<decltype(hooks)>...>(); },
                                       Registry::Members().hooks));

template <class Registry> std::shared_ptr<void> SaveHooks()
{
    return std::make_shared<HookValues<Registry>>(Registry::Members().hooks);
}

template <class Registry> void PutHooks(std::shared_ptr<void> saved)
{
    auto hooks = Registry::Members().hooks;
    if (saved)
        hooks = std::move(*static_cast<HookValues<Registry>*>(saved.get()));
    else
        std::apply([](auto&... each) { ((each = std::decay_t<decltype(each)>{}), ...); }, hooks);
}

template <class T> bool IsEmptyMember(const T& member)
{
    if constexpr (IsHookType<T>::value)
        return !static_cast<bool>(member);
    else
        return false;
}

template <class T> HookBinder BinderOf(const T& member)
{
    if constexpr (requires { member.binder(); })
        return member.binder();
    else
        return {};
}

template <class Registry> const char* DescribeHooks(std::vector<HookSlot>& slots)
{
    auto members = Registry::Members();
    std::apply(
        [&](auto&... each)
        {
            (slots.push_back(
                 HookSlot{&each, IsHookType<std::decay_t<decltype(each)>>::value, IsEmptyMember(each), BinderOf(each)}),
             ...);
        },
        members.hooks);
    return members.names;
}

} // namespace detail

template <class Registry> bool ResetWithEngine(const char* name)
{
    return detail::AddHookRegistry(name, &detail::SaveHooks<Registry>, &detail::PutHooks<Registry>,
                                   &detail::DescribeHooks<Registry>);
}
} // namespace zev

/// Ties a registry's members and keeps their names: `static auto Members() { return ZEV_HOOKS(a, b); }`.
#define ZEV_HOOKS(...)                                                                                                 \
    ::zev::detail::NamedHooks                                                                                          \
    {                                                                                                                  \
#__VA_ARGS__, std::tie(__VA_ARGS__)                                                                            \
    }

/// Inside a registry's struct: its registration, defined by its .cpp (see `ResetWithEngine`). The pointer makes
/// every file that includes the header refer to that definition, so a program holding any of them links the
/// .cpp out of its static library, and the registry is never dropped while its hooks are in use.
#define ZEV_HOOKS_REGISTERED_IN_SOURCE                                                                                 \
    static const bool resetWithEngine;                                                                                 \
    [[gnu::used]] static constexpr const bool* linksRegistration = &resetWithEngine
