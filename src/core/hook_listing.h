#pragma once

#include "core/hook_registry.h"

namespace zev
{
namespace detail
{
bool AddListedHookRegistry(const char* name, DescribeHooksFn describe);
} // namespace detail

/// Lists a registry of static hooks (as `ResetWithEngine` does: in `ListHooks`, `zev --hooks` and the empty-hook
/// warning) whose hooks outlive the Engine they were filled under: for hooks that were process-wide before they were
/// a registry, and whose binders clear them themselves. The registry's struct says `ZEV_HOOKS_LISTED_IN_SOURCE;` and
/// its .cpp defines `const bool R::listed = ListWithoutReset<R>("R");`.
template <class Registry> bool ListWithoutReset(const char* name)
{
    return detail::AddListedHookRegistry(name, &detail::DescribeHooks<Registry>);
}
} // namespace zev

/// Inside a registry's struct listed by `ListWithoutReset`: as `ZEV_HOOKS_REGISTERED_IN_SOURCE`, the pointer keeps the
/// registration's .cpp in every program that uses the hooks.
#define ZEV_HOOKS_LISTED_IN_SOURCE                                                                                     \
    static const bool listed;                                                                                          \
    [[gnu::used]] static constexpr const bool* linksListing = &listed
