#pragma once

#include "core/hook_registry.h"

#include <functional>

namespace zev
{
/// What the game scene's reset and the battle loading screen reach in the layers above the boot: each layer fills
/// its own hook at start-up (usually from the binder of the class the set-up creates). An empty hook is skipped.
/// Filled under an Engine, a hook ends with it. Main thread only.
class SceneHooks final
{
public:
    /// The campaign's remembered chapter and stage back to 0.
    inline static Hook<void()> clearCampaignStage;
    /// The chat client's state (ChatManager.clear).
    inline static Hook<void()> clearChat;
    /// The events' class-wide state (the carnival's stored reply, snapshot and panel records).
    inline static Hook<void()> clearEvents;
    /// Stops the notice bar's scrolling (ZevSysNoticeView.EndMove).
    inline static Hook<void()> endNoticeMove;
    /// Hides the main city's 2D background (ZevMainBackground.DoDeactive).
    inline static Hook<void()> hideMainBackground;
    /// Ends the new-player guide's routines and restores a time scale its pause step saved.
    inline static Hook<void()> resetGuide;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
