/*
 * Checks the entered account data locally, sends a binding request and, on success, stores the new
 * credentials and leaves the window. The input fields come from the template's container, and the
 * opening parameter decides how far the window goes back. Form mistakes are shown as warnings,
 * while request results appear as toasts. The reply arrives later, so its handler is tied to the
 * window's life and works on copies of the name and digest.
 */
#include "boot/start/bind_zev_ui_manager.h"

#include "api/facade.h"
#include "api/login_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/start/login_credentials.h"
#include "boot/start/zev_login_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/messages/account.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/popups/zev_float_view.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
// A field the template lacks reads as empty text, so the form check sees it like a field left
// blank.
Text Value(const Handle<ui::Input>& input)
{
    const ui::Input* i = input.Get();
    return Text(i ? i->value() : std::string());
}
} // namespace

void bindZevUIManager::ZevInitOther()
{
    if (const auto* inputs = gameObject().GetComponent<UIInputContainer>())
    {
        // The container's order is the contract: 0 is the account, 1 the password, 2 its
        // repetition. A shorter list leaves the remaining handles empty.
        const auto& list = inputs->inputs;
        rAccount = list.size() > 0 ? list[0] : Handle<ui::Input>();
        rPassword = list.size() > 1 ? list[1] : Handle<ui::Input>();
        repassword = list.size() > 2 ? list[2] : Handle<ui::Input>();
    }
    ShowShadow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
}

void bindZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Without parameters the level keeps the value it already had, which is 1 on a new window.
    if (!pars.IsNull() && pars.Count() > 0)
        level = (*pars)[0].AsInt(1);
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void bindZevUIManager::ZevDoEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        // A click beside the window closes it like the close button. The shade is shared, so the
        // action is tied to this window and must not outlive it.
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> clicked) { OnCloseBtnZevClick(Variant(clicked)); }));
    }
}

void bindZevUIManager::Toast(const Text& text)
{
    if (ZevFloatView* toast = ZevFloatView::instance())
        toast->ZevShow(text, 2.0f, 0.5f);
    else
        LogInfo("bindZevUIManager: no toast view for: " + text.str());
}

void bindZevUIManager::OnBindZevClick(const Variant&)
{
    const Text name = Value(rAccount);
    const Text typed = Value(rPassword);
    const auto warn = [this](const char* title, const Text& key)
    {
        ZevShowWarning(Localization::Localize(Text(title)), Localization::Localize(key), Localization::Localize("sure"),
                       nullptr, false);
    };
    // The form check comes before the word filter, and the first failure ends the attempt, so the
    // player sees one warning at a time and no request goes out.
    if (const Text failed = ZevAccountValidator::FirstFormFailure(name, typed, Value(repassword)); !failed.IsNull())
        return warn("error", failed);
    if (!ZevWordFilter::IsValid(name))
        return warn("tip", Text("warning_name_invalid"));
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return Toast(Localization::Localize(Text(std::to_string(HttpBehaviour::TimeOutCode))));
    // The request and the saved credentials both use this digest, not the typed text; a later
    // login must therefore start from the same form.
    const Text digest = ZevMd5Pwd(typed);
    auto req = MakeRef<ZevBindUserReq>();
    req->user = name;
    req->pwd = PasswordBytes(digest);
    OnServerResponse<ZevBindUserResp> answered =
        WhileAlive(*this,
                   [this, name, digest](const Text& error, const Ref<ZevBindUserResp>& reply)
                   {
                       // An error text is itself a localisation key. A missing reply without an
                       // error falls back to the key "811".
                       if (!error.IsNullOrEmpty() || !reply)
                           return Toast(Localization::Localize(error.IsNullOrEmpty() ? Text("811") : error));
                       // The status number selects the message: status 3 would give the key
                       // "bindStatus_3". The same key serves success and failure, but only success
                       // goes on to the steps below.
                       const Text key = Text("bindStatus_" + std::to_string(reply->status));
                       if (reply->status != static_cast<int32_t>(BindAnonStatus::Success))
                           return Toast(Localization::Localize(key));
                       if (ZevHttpWrapper* facade = kit::Facade())
                           facade->SetZevIsAnonLogin(false);
                       // At user level: the keys carry the user but no zone.
                       const Text zone = LocalPlayerData::CurrentZoneName();
                       // The zone name is emptied only around the save and put back right after
                       // it. Without the restore the player's later data would be filed without a
                       // zone; SaveToDisk follows so that the restored name is what gets written.
                       LocalPlayerData::SetCurrentZoneName(Text(""));
                       LoginCredentials::Save(name, digest);
                       LocalPlayerData::SetCurrentZoneName(zone);
                       LocalPlayerData::SaveToDisk();
                       Toast(Localization::Localize(key));
                       // Only a successful binding passes the level; cancel and close return
                       // without one.
                       ZevReturnBack(Handle<GameObject>(gameObject()), level, nullptr);
                   });
    ZevNewBindUser(*facade, req, std::move(answered));
}

void bindZevUIManager::OnCancelZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void bindZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(bindZevUIManager)
    .Base<UIManager>()
    .Handler("OnBindZevClick", &bindZevUIManager::OnBindZevClick)
    .Handler("OnCancelZevClick", &bindZevUIManager::OnCancelZevClick)
    .Handler("OnCloseBtnZevClick", &bindZevUIManager::OnCloseBtnZevClick);
} // namespace zev
