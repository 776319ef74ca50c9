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

    inline static ShowAlertView showAlertView;
    inline static ShowWarning showWarning;
    inline static ShowBuyCountAlertView showBuyCountAlertView;

    static auto Members() { return ZEV_HOOKS(showAlertView, showWarning, showBuyCountAlertView); }
    static void Clear() { detail::PutHooks<AlertHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
