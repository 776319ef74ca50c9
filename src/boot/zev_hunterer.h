#pragma once

#include "core/static_reset.h"
#include "core/text.h"

#include <functional>
#include <string_view>

namespace zev
{
/// Opens web pages outside the game (the payment pages) and keeps the callback to run when the current page
/// closes; a later page replaces the earlier page's callback. The state ends with its Engine. Main thread only.
class ZevHunterer final
{
public:
    using Action = std::function<void()>;

    /// Nothing to set up; the bridge calls it when it wakes.
    static void init() {}
    /// Opens an absolute http or https address in the device's browser and keeps onClose; any other address
    /// is logged and refused, and the callback kept before stays. True when the page was opened.
    static bool OpenURL(std::string_view url, Action onClose);
    /// Clears isLoadUrl, hides the busy indicator that loadUrl showed, and runs the stored callback.
    static void closeHunter();
    /// Opens the frame window "ui_win_unhunter" over the current window with closeHunter as its parameter and,
    /// once it is shown, the busy indicator; showing the page itself is the host's (the bridge's "loadHunter").
    static void loadUrl(std::string_view url);

    [[nodiscard]] static bool isLoadUrl() { return loadUrlValue; }
    [[nodiscard]] static bool HasCloseCallback() { return static_cast<bool>(OnCloseWindow); }

private:
    static void ResetStatics();
    inline static Action OnCloseWindow;
    inline static bool loadUrlValue = false;
    inline static bool loadingShown = false; // loadUrl raised the busy indicator, closeHunter lowers it
    inline static StaticReset statics{&ZevHunterer::ResetStatics};
};
} // namespace zev
