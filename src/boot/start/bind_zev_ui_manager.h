#pragma once

#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Input;
}

/// The account binding window ("ui_win_bind"): a player on a guest account gives it an own account name and
/// password. The player-information window opens it with the number of windows to go back after a successful
/// binding. A window behaviour on the template's instance; main thread only.
class bindZevUIManager final : public UIManager
{
public:
    Handle<ui::Input> rAccount;
    Handle<ui::Input> rPassword;
    Handle<ui::Input> repassword;
    int32_t level = 1; ///< windows to go back after a successful binding (the first opening parameter)

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;

    void OnBindZevClick(const Variant& sender);
    void OnCancelZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Toast(const Text& text);
};
} // namespace zev
