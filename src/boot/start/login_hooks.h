#pragma once

#include "core/hook_registry.h"

#include <functional>
#include <tuple>

namespace zev
{
/// What a login hands to the layers above the boot layer once it is accepted; the layers that own them fill
/// these, and an empty hook is skipped. Hooks filled under an Engine end with it. Main thread only.
struct LoginHooks final
{
    /// The guide controller, when one exists, receives its helper and initialises its guide.
    inline static Hook<void()> initGuide;
    /// ZevTopWindowContent.Init: the top resource bar.
    inline static Hook<void()> initTopWindow;

    static auto Members() { return ZEV_HOOKS(initGuide, initTopWindow); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
