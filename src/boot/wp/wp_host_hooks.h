#pragma once

#include "core/hook_registry.h"

#include <string>

namespace zev
{
/// The entry points of a Windows Phone host, which the host binds (`ZevWPWrapper::SetHostActions`); the desktop
/// program has none. Empty, the wrapper logs that nothing starts (the login, the payment) or does nothing (the entry
/// into the game). Hooks filled under an Engine end with it. Main thread only.
struct WPHostHooks final
{
    /// Starts the host's login.
    inline static Hook<void()> doLogin;
    /// Starts a payment of zone, user id and goods id.
    inline static Hook<void(const std::string& gameZone, const std::string& userId, const std::string& goodId)> doPay;
    /// The player entered the game.
    inline static Hook<void()> doEnterGame;

    static auto Members() { return ZEV_HOOKS(doLogin, doPay, doEnterGame); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
