#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The reports the publisher SDK bridge takes (the install, every received item's achievement); the boot binds
/// them. Main thread only.
struct SdkReportHooks final
{
    using Action = Hook<void()>;

    inline static Action ReportInstall;
    /// The publisher bridge's achievement hook, told of every received item's identifier.
    inline static Hook<void(const Text& dropName)> logUnlockedAchievementItem;

    static auto Members() { return ZEV_HOOKS(ReportInstall, logUnlockedAchievementItem); }
    static void Clear() { detail::PutHooks<SdkReportHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
