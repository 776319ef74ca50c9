#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// The battle loading screen's progress and its end, which the boot's loading screen binds. Main thread only.
struct BattleLoadingHooks final
{
    using Action = Hook<void()>;

    inline static Hook<void(float progress)> onBattleLoading; // 0 to 1
    inline static Action hideBattleLoading;

    static auto Members() { return ZEV_HOOKS(onBattleLoading, hideBattleLoading); }
    static void Clear() { detail::PutHooks<BattleLoadingHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
