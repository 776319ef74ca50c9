#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The localized text of a key, for layers below the tables; the scene set-up binds it. Main thread only.
struct LocalTextHooks final
{
    inline static Hook<Text(const Text& key)> getLocalStr;

    static auto Members() { return ZEV_HOOKS(getLocalStr); }
    static void Clear() { detail::PutHooks<LocalTextHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
