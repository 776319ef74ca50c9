#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <functional>
#include <tuple>
#include <vector>

namespace zev
{
/// What entering a zone asks of the layers above the boot layer and of the window manager. The owning layers
/// fill these (the boot binds the window hooks to the window manager); an empty hook is skipped. Hooks
/// filled under an Engine end with it. Main thread only.
struct ZoneHooks final
{
    /// mainZevUIManager.SetShowSysNotice: the main city shows its system notices once.
    inline static Hook<void()> setShowSysNotice;
    /// The guide controller's CheckGuide, when one exists: calls onSuccess once the guide is checked; on an
    /// error it shows the error itself and calls onError when one is given.
    inline static Hook<void(std::function<void()> onSuccess, std::function<void()> onError)> checkGuide;
    /// Opens a role-creation window with its parameters, hiding the others, before-3D switch on.
    inline static Hook<void(const Text& window, const std::vector<Text>& pars)> openWindow;
    /// Makes the window the new home window (closing the start window).
    inline static Hook<void(const Text& window, bool before3D)> resetMain;

    /// Halts every effect (the first-general window's end).
    inline static Hook<void()> haltAllEffects;

    static auto Members() { return ZEV_HOOKS(setShowSysNotice, checkGuide, openWindow, resetMain, haltAllEffects); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
