#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevChangePasswordReq;
namespace ui
{
class Input;
}

/// The localization key of the first rule a password change breaks, in this order: old password empty
/// ("NullSecret"), new empty ("NullNewSecret"), new outside 2 to 32 characters ("ShortSecret"), a space in the
/// new one ("changepassword_no_blank"), the repeat differs ("NotMacthPassword"); null when all pass.
[[nodiscard]] Text PasswordChangeFailure(const Text& oldPassword, const Text& newPassword, const Text& repeated);

/// The "repassword" request: the digests of both passwords (the login's salted digest) as the bytes the login
/// sends; the typed passwords themselves never leave this call.
[[nodiscard]] Ref<ZevChangePasswordReq> MakeChangePasswordReq(const Text& userName, const Text& oldPassword,
                                                              const Text& newPassword);

/// The change-password window ("ui_win_mainChangePassword"): old, new and repeated password; on success it
/// returns past the player information window too. The typed texts are cleared once sent and never logged.
class MainChangePasswordZevUIManager final : public UIManager
{
public:
    Handle<ui::Input> oldPassword, newPassword, repeatPassword;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("MainChangePassword"); }
    void ZevDoAfterEnable() override;

    void OnConfirmZevClick(const Variant& sender);
    void OnCancelZevClick(const Variant& sender);
    void OncloseBtnZevClick(const Variant& sender);
};
} // namespace zev
