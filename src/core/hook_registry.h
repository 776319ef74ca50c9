#pragma once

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
namespace detail
{
/// Logs "empty hook <Registry>.<name>" the first time an Engine sees an empty hook called.
void WarnEmptyHook(const void* hook);
} // namespace detail

/// A hook of a delegate registry: a std::function that, called while empty, logs once which hook it
/// is and returns the value-initialised result instead of throwing.
template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> : public std::function<R(Args...)>
{
public:
    using Base = std::function<R(Args...)>;
    using Base::Base;
    using Base::operator=;
    Hook() = default;

    R operator()(Args... args) const
    {
        if (!*this)
        {
            detail::WarnEmptyHook(this);
            return R();
        }
        return Base::operator()(std::forward<Args>(args)...);
    }
};

/// One hook as the program's composition sees it.
struct HookInfo
{
    std::string registry;
    std::string name;
    bool empty = true;
};

/// Every hook of every registry, in registration order; a registry's values that are not hooks are left out.
[[nodiscard]] std::vector<HookInfo> ListHooks();

/// Makes a registry of static hooks (a struct whose static `Members()` returns `ZEV_HOOKS(a, b, ...)`) get
/// back, when an Engine ends, what it held when that Engine began: the hooks filled under one Engine end
/// with it, so no later Engine, test or second client sees them. The name is the registry's in warnings
/// and lists. One line beside the registry:
/// `inline static const bool resetWithEngine = ResetWithEngine<SysDelegate>("SysDelegate");`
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

template <class Registry> const char* DescribeHooks(std::vector<HookSlot>& slots)
{
    auto members = Registry::Members();
    std::apply(
        [&](auto&... each)
        {
            (slots.push_back(HookSlot{&each, IsHookType<std::decay_t<decltype(each)>>::value, IsEmptyMember(each)}),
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
#define ZEV_HOOKS(...) ::zev::detail::NamedHooks{#__VA_ARGS__, std::tie(__VA_ARGS__)}
