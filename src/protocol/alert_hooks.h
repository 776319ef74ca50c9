#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// The shared alert dialogs (the alert, the warning, the buy-count alert) that lower layers open; the window
/// layer binds them. Main thread only.
struct AlertHooks final
{
    using ShowAlertView = Hook<void(const Text& title, const Text& content, const Text& canceltitle,
                                    std::function<void()> OnCancelClickMethod, const Text& suretitle,
                                    std::function<void()> OnSureClickMethod, bool is3DFX, bool bBlackDown, bool forced,
                                    std::function<void()> _OnCloseClickMethod)>;
    using ShowBuyCountAlertView = Hook<void(const Text& title, const Text& content, int32_t cost,
                                            const Text& canceltitle, std::function<void()> OnCancelClickMethod,
                                            const Text& suretitle, std::function<void()> OnSureClickMethod, bool is3DFX,
                                            const Text& iconSpriteName, const Text& atlasName)>;
    using ShowWarning = Hook<void(const Text& title, const Text& content, const Text& suretitle,
                                  std::function<void()> OnSureClickMethod, bool is3DFX)>;
    using OfferWarning = Hook<bool(const Text& title, const Text& content, const Text& suretitle,
                                   std::function<void()> OnSureClickMethod)>;

    inline static ShowAlertView showAlertView;
    inline static ShowWarning showWarning;
    inline static ShowBuyCountAlertView showBuyCountAlertView;
    /// The warning a request's failure waits on (its button retries or ends the session); whether it was shown.
    /// Bound from the start to none shown, where no alert view is made: the request is given up instead.
    static OfferWarning offerWarning;

    static auto Members() { return ZEV_HOOKS(showAlertView, showWarning, showBuyCountAlertView, offerWarning); }
    /// Back to the bindings from the start.
    static void Clear();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
