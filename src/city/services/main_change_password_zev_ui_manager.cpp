/*
 * Checks a password change typed into three inputs, sends digests of the old and new password and
 * reports the outcome. OnConfirmZevClick reads the fields through Typed, lets
 * PasswordChangeFailure name the first broken rule and has MakeChangePasswordReq build the
 * request. The fields are emptied only after the checks pass, so a refused entry can be corrected
 * in place. The reply handler shows a message, and success leads back out of the window once that
 * message is confirmed.
 */
#include "city/services/main_change_password_zev_ui_manager.h"

#include "api/city/city_services_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/start/zev_login_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "protocol/messages/account.h"
#include "protocol/messages/player_info.h"
#include "ui/zev_loading.h"

#include <functional>
#include <utility>

namespace zev
{
// The order of the tests decides which message the player sees when several rules are broken. A
// null Text means that all of them hold. The old password is tested just for being empty, so one
// that breaks today's length rule can still be replaced.
Text PasswordChangeFailure(const Text& oldPassword, const Text& newPassword, const Text& repeated)
{
    if (oldPassword.IsNullOrEmpty())
        return Text("NullSecret");
    if (newPassword.IsNullOrEmpty())
        return Text("NullNewSecret");
    const std::size_t length = Utf16Length(newPassword.view());
    // Both ends are allowed: 2 and 32 pass, 1 and 33 fail, and too long shares the key of too
    // short. The count is in UTF-16 units, so a single emoji outside the basic plane counts as 2
    // and passes.
    if (length < 2 || length > 32)
        return Text("ShortSecret");
    if (newPassword.view().find(' ') != std::string_view::npos)
        return Text("changepassword_no_blank");
    if (repeated.view() != newPassword.view())
        return Text("NotMacthPassword");
    return Text();
}

Ref<ZevChangePasswordReq> MakeChangePasswordReq(const Text& userName, const Text& oldPassword, const Text& newPassword)
{
    const Text oldDigest = ZevMd5Pwd(oldPassword);
    const Text newDigest = ZevMd5Pwd(newPassword);
    // An empty digest on either side means no request at all, so the caller must test the result
    // for null.
    if (oldDigest.IsNullOrEmpty() || newDigest.IsNullOrEmpty())
        return nullptr;
    auto req = MakeRef<ZevChangePasswordReq>();
    req->userName = userName;
    req->oldPassword = PasswordBytes(oldDigest);
    req->changePassword = PasswordBytes(newDigest);
    return req;
}

namespace
{
Text Typed(const Handle<ui::Input>& input)
{
    const ui::Input* field = input.Get();
    // A missing input reads as empty text, so PasswordChangeFailure reports it just like a field
    // left blank.
    return field ? Text(field->value()) : Text("");
}
} // namespace

void MainChangePasswordZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    oldPassword = services::InputAt(gameObject(), 0);
    newPassword = services::InputAt(gameObject(), 1);
    repeatPassword = services::InputAt(gameObject(), 2);
}

void MainChangePasswordZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCancelZevClick(Variant(sender)); }));
}

void MainChangePasswordZevUIManager::OnConfirmZevClick(const Variant&)
{
    // The texts are copied out here because the inputs are cleared before the request is sent.
    const Text old = Typed(oldPassword);
    const Text typed = Typed(newPassword);
    if (const Text failed = PasswordChangeFailure(old, typed, Typed(repeatPassword)); !failed.IsNull())
    {
        ZevShowWarning(kit::Loc("error"), kit::Loc(failed.str()), kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    // The server takes the account from the session; the id is sent as the request has it.
    const Text userName = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->playerId : Text("");
    Ref<ZevChangePasswordReq> req = MakeChangePasswordReq(userName, old, typed);
    // Clearing comes before the null test below, so the typed passwords leave the screen even when
    // no request can be sent.
    for (const Handle<ui::Input>& input : {oldPassword, newPassword, repeatPassword})
        if (ui::Input* field = input.Get())
            field->SetValue("");
    if (!req || !facade)
        return;
    std::function<void(const Ref<ZevChangePasswordResp>&)> handler = WhileAlive(
        *this,
        [this](const Ref<ZevChangePasswordResp>& reply)
        {
            if (!reply)
                return;
            // The way back hangs on the message's confirm button, so the player sees the success
            // text first. A failure has no such action: the window stays open with empty fields
            // for another try.
            if (reply->success)
                ZevShowWarning(
                    kit::Loc("Hint"), kit::Loc("changepassword_success"), kit::Loc("sure"),
                    WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), 2, nullptr); }), false);
            else
                ZevShowWarning(kit::Loc("error"), kit::Loc("changepassword_fail"), kit::Loc("sure"), nullptr, false);
        });
    ZevRepassword(*facade, std::move(req), std::move(handler));
}

void MainChangePasswordZevUIManager::OnCancelZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void MainChangePasswordZevUIManager::OncloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(MainChangePasswordZevUIManager)
    .Base<UIManager>()
    .Handler("OnConfirmZevClick", &MainChangePasswordZevUIManager::OnConfirmZevClick)
    .Handler("OnCancelZevClick", &MainChangePasswordZevUIManager::OnCancelZevClick)
    .Handler("OncloseBtnZevClick", &MainChangePasswordZevUIManager::OncloseBtnZevClick);
} // namespace zev
