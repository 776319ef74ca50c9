#pragma once

#include "core/hook_registry.h"
#include <functional>

namespace zev
{
/// The red-dot checks whose answer belongs to a feature layer above the facade (the generals' hint flags). A hook
/// holds nothing until its layer fills it; an empty hook answers false. Main thread only; filled hooks end with
/// their Engine.
struct HintHooks final
{
    /// Any cached general carries its hint flag.
    inline static Hook<bool()> hasJiangCe;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    inline static const bool resetWithEngine = RegisterWithEngine();
};
} // namespace zev
