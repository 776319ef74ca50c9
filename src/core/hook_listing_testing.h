#pragma once

// Test-only: one hook of the listing, by its registry and name.

#include "core/hook_registry.h"

#include <optional>
#include <string_view>

namespace zev
{
inline std::optional<HookInfo> FindListedHook(std::string_view registry, std::string_view name)
{
    for (HookInfo& hook : ListHooks())
        if (hook.registry == registry && hook.name == name)
            return hook;
    return std::nullopt;
}
} // namespace zev
