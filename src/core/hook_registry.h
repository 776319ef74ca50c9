#pragma once

#include <memory>
#include <tuple>
#include <utility>

namespace zev
{
/// Makes a registry of static hooks (a struct whose static `Members()` ties every hook) start empty
/// with each Engine and get back, when that Engine ends, what it held before: no Engine, test or
/// second client sees the hooks another filled. One line beside the registry:
/// `inline static const bool resetWithEngine = ResetWithEngine<SysDelegate>();`
template <class Registry> bool ResetWithEngine();

namespace detail
{
bool AddHookRegistry(std::shared_ptr<void> (*take)(), void (*put)(std::shared_ptr<void>));

template <class Registry>
using HookValues = decltype(std::apply([](auto&... hooks) { return std::tuple<std::decay_t<decltype(hooks)>...>(); },
                                       Registry::Members()));

template <class Registry> std::shared_ptr<void> TakeHooks()
{
    auto values = std::apply([](auto&... hooks) { return HookValues<Registry>(std::exchange(hooks, {})...); },
                             Registry::Members());
    return std::make_shared<HookValues<Registry>>(std::move(values));
}

template <class Registry> void PutHooks(std::shared_ptr<void> saved)
{
    auto hooks = Registry::Members();
    if (saved)
        hooks = std::move(*static_cast<HookValues<Registry>*>(saved.get()));
    else
        std::apply([](auto&... each) { ((each = {}), ...); }, hooks);
}
} // namespace detail

template <class Registry> bool ResetWithEngine()
{
    return detail::AddHookRegistry(&detail::TakeHooks<Registry>, &detail::PutHooks<Registry>);
}
} // namespace zev
