#pragma once

#include <memory>
#include <tuple>
#include <utility>

namespace zev
{
/// Makes a registry of static hooks (a struct whose static `Members()` ties every hook) get back,
/// when an Engine ends, what it held when that Engine began: the hooks filled under one Engine end
/// with it, so no later Engine, test or second client sees them. One line beside the registry:
/// `inline static const bool resetWithEngine = ResetWithEngine<SysDelegate>();`
template <class Registry> bool ResetWithEngine();

namespace detail
{
bool AddHookRegistry(std::shared_ptr<void> (*save)(), void (*put)(std::shared_ptr<void>));

template <class Registry>
using HookValues = decltype(std::apply([](auto&... hooks) { return std::tuple<std::decay_t<decltype(hooks)>...>(); },
                                       Registry::Members()));

template <class Registry> std::shared_ptr<void> SaveHooks()
{
    return std::make_shared<HookValues<Registry>>(Registry::Members());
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
    return detail::AddHookRegistry(&detail::SaveHooks<Registry>, &detail::PutHooks<Registry>);
}
} // namespace zev
