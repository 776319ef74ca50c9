#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <functional>

namespace zev
{
/// The alert the facade shows for a refused request; the window layer binds it. Main thread only.
struct FacadeWarningHooks final
{
    /// ZevAlertView::ZevShowWarning: title, content, button text, and the action of the button and the close.
    /// Empty while no alert view exists.
    inline static Hook<void(const Text& title, const Text& content, const Text& sureTitle,
                            std::function<void()> onSure)>
        ShowWarning;

    static auto Members() { return ZEV_HOOKS(ShowWarning); }
    static void Clear() { detail::PutHooks<FacadeWarningHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
