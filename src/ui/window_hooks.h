#pragma once

#include "core/hook_registry.h"

#include <cstdint>

namespace zev
{
class UIManager; // the window base of the window framework

/// The windows that lower layers and other features show, hide and ask after (the top window, the shadow,
/// the chat window, the float hint, the HUD texts, the go-to effect); the window layer and the features bind them. Main
/// thread only.
struct WindowHooks final
{
    using BoolGetter = Hook<bool()>;
    using Action = Hook<void()>;

    inline static Action hideFloatHint;
    inline static Hook<void(bool before3D, int32_t depth)> ShowTopWindowContent;
    inline static Action HideTopWindow;
    inline static BoolGetter hasTopWindow;
    inline static Hook<void(bool before3D, int32_t depth)> showShadow;
    inline static Action hideShadow;
    inline static Action BindValue;
    inline static Hook<void(UIManager* window)> changeWindow;
    inline static Action clearHudText;
    /// Sets the conquest map window's map-dragging flag (`ConquerZevUIManager::isEnabelMapMove`).
    inline static Hook<void(bool enabled)> setEnabelMapMove;
    inline static Hook<void(bool show, int32_t channel)> ShowChatWindow;
    inline static Action HideChatWindow;
    inline static BoolGetter hasChatWindow;
    inline static Action HideGoToEffect;

    static auto Members()
    {
        return ZEV_HOOKS(hideFloatHint, ShowTopWindowContent, HideTopWindow, hasTopWindow, showShadow, hideShadow,
                         BindValue, changeWindow, clearHudText, setEnabelMapMove, ShowChatWindow, HideChatWindow,
                         hasChatWindow, HideGoToEffect);
    }
    static void Clear() { detail::PutHooks<WindowHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
