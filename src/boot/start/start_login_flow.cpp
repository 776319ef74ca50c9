#include "api/city/session_windows_api.h"
#include "api/facade.h"
#include "api/login_api.h"
#include "api/session_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/login_credentials.h"
#include "boot/start/login_hooks.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zev_login_wrapper.h"
#include "core/crypto/base64.h"
#include "core/global_delegate.h"
#include "core/settings.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/panel.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/message_json.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/widget_setters.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr const char* IsLoginKey = "IsLogin";
constexpr const char* PlayerIdKey = "PlayerId";
constexpr const char* IsAnonLoginKey = "IsAnonLogin";
constexpr const char* UdidKey = "UDID";

Text InputValue(const Handle<ui::Input>& input)
{
    const ui::Input* i = input.Get();
    return Text(i ? i->value() : std::string());
}

std::vector<Text> SplitIds(const Text& id)
{
    std::vector<Text> parts;
    const std::string_view text = id.view();
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(std::string(text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

/// The guest account's password equivalent: `pwd` read as UTF-8 and Base64-decoded; empty when it is not Base64.
Text GuestDigest(const ByteArray& pwd)
{
    if (!pwd)
        return Text("");
    auto decoded = Base64Decode(std::string_view(reinterpret_cast<const char*>(pwd->data()), pwd->size()));
    return decoded ? Text(std::string(decoded->begin(), decoded->end())) : Text("");
}
} // namespace

Text startZevUIManager::ZevcheckPlayerId(const Text& id)
{
    const std::vector<Text> parts = SplitIds(id);
    return parts.size() >= 2 ? parts[1] : parts[0];
}

void startZevUIManager::OnLoginZevClick(const Variant&)
{
    const Text name = InputValue(account);
    const Text typed = InputValue(password);
    if (name.IsNullOrEmpty())
        return Warn("error", Text("NullAccount"));
    if (typed.IsNullOrEmpty())
        return Warn("error", Text("NullSecret"));
    if (!ZevAccountValidator::ZevIsValidAccount(name))
        return Warn("error", Text("InvalidAccount"));
    if (pwdStr.IsNull())
        pwdStr = ZevMd5Pwd(typed);
    LoginCredentials::Save(name, pwdStr);
    LocalPlayerData::SaveToDisk();
    if (isConnect)
        ZevDoLogin(false);
    else
        StartRoutine("DoConnectAndLogin", DoConnectAndLogin(false));
}

void startZevUIManager::OnAnonLoginZevClick(const Variant&)
{
    if (isConnect)
        return ZevDoLogin(true);
    if (pwdStr.IsNull())
    {
        const Text typed = InputValue(password);
        pwdStr = typed.IsNullOrEmpty() ? Text("") : ZevMd5Pwd(typed);
    }
    StartRoutine("DoConnectAndLogin", DoConnectAndLogin(true));
}

void startZevUIManager::OnRegBtnZevClick(const Variant&)
{
    const Text name = InputValue(rAccount);
    const Text typed = InputValue(rPassword);
    if (const Text failed = ZevAccountValidator::FirstFormFailure(name, typed, InputValue(repassword)); !failed.IsNull())
    {
        Warn("error", failed);
        EmptyRegisterInputs();
        return;
    }
    if (!ZevWordFilter::IsValid(name))
        return Warn("tip", Text("warning_name_invalid"));
    pwdStr = ZevMd5Pwd(typed);
    if (isConnect)
        ZevDoRegister(name);
    else
        StartRoutine("DoConnectAndRegister", DoConnectAndRegister(name));
    EmptyRegisterInputs();
}

void startZevUIManager::OnFacebookLoginGameZevClick(const Variant&)
{
    // The desktop bridge offers no Facebook login; its answer would be the failure.
    LogInfo("FacebookLoginGame Failure");
}

void startZevUIManager::ZevDoLogin(bool anonLogin)
{
    if (ZevHttpWrapper* facade = kit::Facade())
        facade->SetZevIsAnonLogin(false);
    if (SelfLoginMode())
        return ZevselfLogin(anonLogin);
    GenSDKHelper* bridge = GenSDKHelper::instance();
    if (!bridge)
        return;
    bridge->login(WhileAlive(*this,
                             [this](const std::vector<Text>& answer)
                             {
                                 ZevHttpWrapper* facade = kit::Facade();
                                 if (!facade)
                                     return;
                                 auto req = MakeRef<ZevGenLoginReq>();
                                 Text* fields[] = {&req->msg,  &req->channel, &req->subChannel, &req->platform,
                                                   &req->udid, &req->imei,    &req->androidid};
                                 for (std::size_t i = 0; i < std::size(fields); ++i)
                                     *fields[i] = i < answer.size() ? answer[i] : Text("");
                                 facade->ZevGenLogin(req, Weak(*this, &startZevUIManager::ZevafterLogin), nullptr);
                             }));
}

void startZevUIManager::ZevselfLogin(bool anonLogin)
{
    auto failed = WhileAlive(*this,
                             [this](const Text& error)
                             {
                                 ZevSetActive(true, false, false, false);
                                 SetActive(loginPanel, true);
                                 Warn("error", error);
                             });
    if (!anonLogin)
    {
        LocalPrefs::SetBool(IsAnonLoginKey, false);
        const Text name = InputValue(account);
        ZevLoginWrapper::ZevLogin(
            name, pwdStr.IsNull() ? Text("") : pwdStr,
            WhileAlive(*this,
                       [this, failed, name](const Text& error, const Ref<UserLoginResponse>& reply)
                       {
                           if (!error.IsNullOrEmpty() || !reply)
                               return failed(error);
                           const Text digest = pwdStr;
                           ZevafterLogin(reply);
                           LoginCredentials::Save(name, digest);
                           LocalPlayerData::SaveToDisk();
                       }));
        return;
    }

    LoginCredentials::Save(Text(""), Text(""));
    LocalPrefs::SetBool(IsAnonLoginKey, true);
    auto req = MakeRef<ZevAnonLoginReq>();
    const std::string udid = LocalPrefs::GetString(UdidKey);
    if (udid.empty())
    {
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        req->udid = bridge ? bridge->Udid() : Text("");
        req->channel = bridge ? bridge->Channel() : Text("");
        req->imei = bridge ? bridge->idfa() : Text("");
        req->androidid = bridge ? bridge->androidid() : Text("");
        LocalPrefs::SetString(UdidKey, req->udid);
        LocalPrefs::SaveToDisk();
    }
    else
    {
        req->udid = Text(udid);
        req->channel = Text("os");
        req->imei = Text("");
        req->androidid = Text("");
    }
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return failed(Text(std::to_string(HttpBehaviour::TimeOutCode)));
    OnServerResponse<ZevAnonLoginResp> answered = WhileAlive(
        *this,
        [this, failed](const Text& error, const Ref<ZevAnonLoginResp>& reply)
        {
            if (!error.IsNullOrEmpty() || !reply || !reply->resp)
                return failed(error.IsNullOrEmpty() ? Text(std::to_string(HttpBehaviour::EmptyReplyCode)) : error);
            ZevafterLogin(reply->resp);
            if (ZevHttpWrapper* wrapper = kit::Facade())
                wrapper->SetZevIsAnonLogin(reply->isAnnoLogin);
            if (!reply->isAnnoLogin)
            {
                // The device's guest account was bound: the server hands back its name and digest.
                LoginCredentials::Save(reply->userId, GuestDigest(reply->pwd));
                LocalPlayerData::SaveToDisk();
            }
        });
    ZevNewAnonLogin(*facade, req, std::move(answered));
}

void startZevUIManager::ZevDoRegister(const Text& usrName)
{
    ZevLoginWrapper::ZevRegister(usrName, pwdStr.IsNull() ? Text("") : pwdStr,
                                 WhileAlive(*this,
                                            [this, usrName](const Text& error, const Ref<UserLoginResponse>& reply)
                                            {
                                                if (!error.IsNullOrEmpty() || !reply)
                                                {
                                                    ZevSetActive(false, false, true, false);
                                                    Warn("error", error);
                                                    return;
                                                }
                                                if (ui::Input* input = account.Get())
                                                    input->SetValue(usrName.view());
                                                ZevSetActive(false, false, false, false);
                                                ZevSetPanelPwd();
                                                ZevDoLogin(false);
                                                if (GenSDKHelper* bridge = GenSDKHelper::instance())
                                                    bridge->DoRegister(usrName);
                                            }));
}

void startZevUIManager::ZevafterLogin(const Ref<UserLoginResponse>& x)
{
    if (!x)
        return;
    GenSDKHelper* bridge = GenSDKHelper::instance();
    if (bridge)
        bridge->SetGameGuid(x->guid);
    _x = x;
    lastZone = x->lastZone;
    const Text id = ZevcheckPlayerId(x->playerId);
    LocalPrefs::SetString(PlayerIdKey, id);
    LocalPrefs::SetBool(IsLoginKey, true);
    LocalPlayerData::SetCurrentUser(id.view());
    if (!(bridge && bridge->bInAudit()) && x->RealNameInfo)
        CheckRealName(x->RealNameInfo);
    else
        DoAfterLogin(x);
}

void startZevUIManager::DoAfterLogin(const Ref<UserLoginResponse>& x)
{
    if (!x)
        return;
    const Text id = ZevcheckPlayerId(x->playerId);
    if (ZevHttpWrapper* facade = kit::Facade())
    {
        ZevNameLoggedInPlayer(*facade, id);
        facade->ZevClear();
    }
    GlobalDelegate::initDialog();
    LoginHooks::initGuide();
    LoginHooks::initTopWindow();
    ZevCheckZoneInfo(x->zones);

    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool generalMain = Settings::GetString("mainWindow", "ui_win_main") == "ui_win_main";
    const bool autoEnter =
        sdk && (sdk->HideChannel || (sdk->IsTest() && sdk->sdkHideSubmit() &&
                                     currentZone.view().find('-') != std::string_view::npos && !generalMain));
    ZevSetActive(false, false, false, !autoEnter);
    SetActive(zoneListPanel, false);
    GenSDKHelper* bridge = GenSDKHelper::instance();
    if (bridge)
    {
        bridge->SetIP(x->ip);
        const std::vector<Text> parts = SplitIds(x->playerId);
        bridge->SetUserId(parts[0]);
        bridge->SetPlayerId(parts.size() >= 2 ? parts[1] : parts[0]);
    }
    ZevCheckPrivacy();
    if (autoEnter)
        OngotoGameZevClick(Variant());
    if (x->isNewPlayer && bridge)
        bridge->DoRegister(id);
}

void startZevUIManager::CheckRealName(const Ref<RealNameInfo>& info)
{
    SetActive(realNameWindow, false);
    if (!info)
        return;
    auto refuse = [this](const char* key)
    {
        auto quit = []
        {
            if (GenSDKHelper* bridge = GenSDKHelper::instance())
                bridge->DoGameQuit(Variant(""));
        };
        auto restart = Weak(*this, &startZevUIManager::ReLogin);
        if (ZevAlertView* alert = ZevAlertView::instance())
            alert->ZevShowWarning(Localization::Localize("tip"), Localization::Localize(Text(key)),
                                  Localization::Localize("sure"), quit, restart);
        else
            LogError(std::string("startZevUIManager: no alert view for ") + key);
    };
    switch (info->Status)
    {
    case 0:
        if (info->FailCount < 3)
            SetActive(realNameWindow, true);
        else
            refuse("RealName_FailCount");
        return;
    case 1:
        return DoAfterLogin(_x);
    case 2:
        if (info->IsAdult || !info->IsTimeout)
            return DoAfterLogin(_x);
        return refuse("RealName_Timeout");
    default:
        // No way on from an unknown state: the login failed.
        LogWarning("startZevUIManager: unknown real-name status " + std::to_string(info->Status));
        ZevSetActive(true, false, false, false);
        SetActive(loginPanel, true);
        Warn("error", Text(std::to_string(info->Status)));
        return;
    }
}

void startZevUIManager::OnRealNameBtnZevClick(const Variant&)
{
    const Text name = InputValue(realName);
    const Text number = InputValue(idNum);
    if (name.IsNullOrEmpty() || number.IsNullOrEmpty())
        return Warn("error", Text("RealName_EmptyError"));
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return;
    auto req = MakeRef<RealNameReq>();
    req->Name = name;
    req->IDNum = number;
    std::function<void(const Ref<RealNameInfo>&)> answered =
        WhileAlive(*this,
                   [this](const Ref<RealNameInfo>& reply)
                   {
                       if (!reply)
                           return;
                       LogInfo("RealNameInfo " + MessageToJsonText(reply.get(), RealNameInfo::Info()));
                       if (reply->Status == 0)
                       {
                           const Localization* texts = Localization::instance();
                           const Text content =
                               texts ? texts->GetString(Text("RealName_Fail"), {FormatArg(reply->FailCount)})
                                     : Text("RealName_Fail");
                           ZevShowWarning(Localization::Localize("error"), content, Localization::Localize("sure"),
                                          nullptr, false);
                       }
                       CheckRealName(reply);
                   });
    ZevRealNameAuth(*facade, req, std::move(answered));
}

void startZevUIManager::OnRealNameCloseBtnZevClick(const Variant&)
{
    ReLogin();
}

void startZevUIManager::ReLogin()
{
    _hideNotice = true;
    LocalPrefs::SetBool(IsLoginKey, false);
    LocalPrefs::SetString(PlayerIdKey, Text(""));
    PlayerCacheHooks::clearStatus();
    ZevOnRestart();
}

void startZevUIManager::ZevOnRestart(const Variant&)
{
    SetActive(hobbinlogin, true);
    SetActive(zone, false);
    SetActive(register_, false);
    SetActive(realNameWindow, false);
    SetActive(login, true);
    ZevConnectServer();
}
} // namespace zev
