#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The platform's answers to the update: whether a background update is allowed, and the store page of a new
/// client. The boot binds them. Main thread only.
struct AppUpdateHooks final
{
    using BoolGetter = Hook<bool()>;

    inline static BoolGetter allowBackUpdate;
    inline static Hook<void(const Text& url)> DownFromAppStore;

    static auto Members() { return ZEV_HOOKS(allowBackUpdate, DownFromAppStore); }
    static void Clear() { detail::PutHooks<AppUpdateHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
