#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// The scene changes between the city and a battle or a full-screen window: the city backdrop shown, hidden or
/// freed, and the battle camera closed. The boot and the city bind them. Main thread only.
struct MainSceneHooks final
{
    using Action = Hook<void()>;

    inline static Hook<void(bool show)> showMainScene;
    /// As a battle screen opens: the city backdrop hides, or is freed on memory-saving devices.
    inline static Action clearMainScene;
    /// The battle loading screen switches the flat city backdrop off.
    inline static Action deactivateMainBackground;
    inline static Action closeBattleCam;

    static auto Members() { return ZEV_HOOKS(showMainScene, clearMainScene, deactivateMainBackground, closeBattleCam); }
    static void Clear() { detail::PutHooks<MainSceneHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
