#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <functional>
#include <tuple>

namespace zev
{
/// What layers below the main city screen ask of its class-wide state: the battle launcher clears it as a
/// battle opens (isLogin false), the logout reset as at a login (true); a battle screen puts the fade-in
/// cover back; a general's new look drops its kept models. The main city fills them; an empty hook is skipped. Hooks
/// filled under an Engine end with it. Main thread only.
struct MainCityHooks final
{
    /// mainZevUIManager.clear(isLogin).
    inline static Hook<void(bool isLogin)> clear;
    /// mainZevUIManager.showShadow = true: the next entry waits for the cover to fade again.
    inline static Hook<void()> setShowShadow;
    /// mainZevUIManager.refreshWuJiang(name): the city drops its kept models of the general and builds them
    /// again with its new look.
    inline static Hook<void(const Text& wuJiangName)> refreshWuJiang;
    /// The main city window's ShowContinueRewardFlag.
    inline static Hook<void()> ShowContinueRewardFlag;

    static auto Members() { return ZEV_HOOKS(clear, setShowShadow, refreshWuJiang, ShowContinueRewardFlag); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
