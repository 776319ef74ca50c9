#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// Whether the guide has a step to show; the guide binds it. Main thread only.
struct GuideHooks final
{
    using BoolGetter = Hook<bool()>;

    inline static BoolGetter hasNewGuide;

    static auto Members() { return ZEV_HOOKS(hasNewGuide); }
    static void Clear() { detail::PutHooks<GuideHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
