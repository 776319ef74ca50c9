#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// Whether the guide has a step to show; the guide binds it. Main thread only.
struct GuideHooks final
{
    using BoolGetter = Hook<bool()>;

    /// Bound from the start to "no step" (no guide is made yet); the scene set-up binds the guide's question.
    static BoolGetter hasNewGuide;

    static auto Members() { return ZEV_HOOKS(hasNewGuide); }
    /// Back to the bindings from the start.
    static void Clear();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
