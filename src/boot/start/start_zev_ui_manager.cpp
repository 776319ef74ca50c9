/*
 * Binds the start window's widgets, connects to the server and leads the player to a login choice
 * or straight into a login. Start schedules a press of the login button, which runs
 * ZevConnectServer; its result reaches ZevAfterConnectServer, and on success DelayShowLogin waits
 * for the boot to finish before ZevShowLogin decides what appears. connectDone means the attempt
 * has ended either way, isConnect that it succeeded, so waiting routines wait on the first and
 * then test the second. pwdStr carries a remembered password digest until the player edits the
 * password field.
 */
#include "boot/start/start_zev_ui_manager.h"

#include "api/login_api.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_manager.h"
#include "boot/start/login_credentials.h"
#include "boot/start/zev_zone_prop.h"
#include "boot/zev_scene_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/login.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/audio_manager.h"
#include "resources/res_manager.h"
#include "resources/zev_music_setting.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
// Widgets are found by their position in the container lists on the window object, so the order of
// those lists is a contract with the window's template. A container that is absent leaves its
// fields unbound.
void startZevUIManager::ZevInitOther()
{
    GameObject& self = gameObject();
    if (const auto* sliders = self.GetComponent<UISliderContainer>())
        progress = At(sliders->sliders, 0);
    if (const auto* labels = self.GetComponent<UILabelContainer>())
    {
        status = At(labels->labels, 0);
        total = At(labels->labels, 1);
        zoneName = At(labels->labels, 2);
    }
    if (const auto* sprites = self.GetComponent<UISpriteContainer>())
        zoneStatus = At(sprites->sprites, 0);
    if (const auto* inputs = self.GetComponent<UIInputContainer>())
    {
        // The order here is the order of the input list: position 0 is the password and position 1
        // the account.
        Handle<ui::Input>* fields[] = {&password, &account, &rAccount, &rPassword, &repassword, &realName, &idNum};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(inputs->inputs, i);
    }
    if (const auto* objects = self.GetComponent<ObjectListContainer>())
    {
        // Each field names its index because the list is not used without gaps: positions 4 and 5
        // have no field here.
        const std::pair<std::size_t, Handle<GameObject>*> fields[] = {
            {0, &login},       {1, &register_},      {2, &zone},        {3, &fingerMover},
            {6, &LanguageBtn}, {7, &realNameWindow}, {8, &privacyTips}, {9, &privacyInfo},
            {10, &userManual}, {11, &agreeArrow},    {12, &ageInfo}};
        for (const auto& [index, field] : fields)
            *field = At(objects->pars, index);
    }
    if (const auto* panels = self.GetComponent<UIPanelContainer>())
    {
        progressPanel = At(panels->panels, 0);
        loginPanel = At(panels->panels, 1);
        zoneListPanel = At(panels->panels, 2);
        hobbinlogin = At(panels->panels, 3);
    }
    if (ui::Panel* popup = zoneListPanel.Get())
    {
        // The component is added at run time, and Init runs before the handle is stored for others
        // to use.
        auto& prop = popup->gameObject().AddComponent<ZevZoneProp>();
        prop.Init();
        zonesProp = Handle<ZevZoneProp>(prop);
    }
    if (GameObject* mover = fingerMover.Get(); mover && !mover->AddComponent("FingerMove"))
        LogInfo("startZevUIManager: FingerMove is not registered; the drag is left out");
    if (const auto* effects = self.GetComponent<UI3DFxContainer>())
    {
        fx = At(effects->ui3dFx, 0);
        fxback = At(effects->ui3dFx, 1);
        fx1 = At(effects->ui3dFx, 2);
    }
    sceneType = std::make_shared<ZevSceneType>();
    SetActive(login, true);
    SetActive(LanguageBtn, false);
    SetActive(realNameWindow, false);
    if (ResManager* bundles = ResManager::instance())
        bundles->bInGame = false;
    hideTopWindow = true;
    ButtonList::Clear();
}

void startZevUIManager::Start()
{
    // From here on a change of the password field drops the remembered digest. Code that fills the
    // field itself has to take this watch off first, as ZevSetPanelPwd does.
    if (ui::Input* input = password.Get())
        input->onChange.Add(PasswordWatch());
    if (ui::Slider* bar = progress.Get())
        bar->SetValue(0);
    for (const Handle<ui::Label>& label : {status, total})
        if (ui::Label* l = label.Get())
            l->SetText("");
    if (AudioManager* audio = AudioManager::instance())
    {
        // The stored switches say "off" while the manager takes "enabled", hence the negation.
        audio->SetMusicEnabled(!ZevMusicSetting::ZevMusic_OFF());
        audio->SetSoundEnabled(!ZevMusicSetting::ZevSound_OFF());
    }
    // Comes before QuickAutoLogin is started, because that routine presses the button only if the
    // hobbinlogin panel, shown here, is still visible.
    Zevinit();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_UpOver);
    StartRoutine("QuickAutoLogin", QuickAutoLogin());
}

void startZevUIManager::OnEnable()
{
    UIManager::OnEnable();
    if (auto* bus = MsgCenter::instance())
    {
        bus->Subscribe(SysMsgDef::Notify_ResetStart,
                       MsgAction(Handle<startZevUIManager>(*this), &startZevUIManager::ZevOnRestart));
        bus->Subscribe(ZevWorkMsg::Notify_ResetZone,
                       MsgAction(Handle<startZevUIManager>(*this), &startZevUIManager::ZevOnNickBack));
    }
}

void startZevUIManager::OnDisable()
{
    if (auto* bus = MsgCenter::instance())
    {
        // The action is built anew, not kept, so its handle and method must stay the same as in
        // OnEnable for the subscription to be found.
        bus->Unsubscribe(SysMsgDef::Notify_ResetStart,
                         MsgAction(Handle<startZevUIManager>(*this), &startZevUIManager::ZevOnRestart));
        bus->Unsubscribe(ZevWorkMsg::Notify_ResetZone,
                         MsgAction(Handle<startZevUIManager>(*this), &startZevUIManager::ZevOnNickBack));
    }
    UIManager::OnDisable();
}

// Returns the window to its unconnected state. Besides Start, ZevShowLogin uses it after a failed
// connection, so the player can press the login button again.
void startZevUIManager::Zevinit()
{
    isConnect = false;
    connectDone = false;
    SetActive(progressPanel, false);
    SetActive(hobbinlogin, true);
    SetActive(loginPanel, false);
}

void startZevUIManager::ZevSetActive(bool boolLogin, bool boolhobbinLogin, bool boolRegister, bool boolZone)
{
    SetActive(login, boolLogin);
    SetActive(hobbinlogin, boolhobbinLogin);
    SetActive(register_, boolRegister);
    SetActive(zone, boolZone);
}

void startZevUIManager::ZevConnectServer()
{
    // Both flags are cleared before anything else; otherwise a routine waiting on connectDone
    // could take the result of an earlier attempt for this one.
    isConnect = false;
    connectDone = false;
    SetActive(progressPanel, false);
    SetActive(hobbinlogin, false);
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        // A missing transport is reported as a timeout through the usual path, so connectDone
        // still becomes true and nobody waits for ever.
        ZevAfterConnectServer(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    // An open connection is reused: its stored error and answer are handed on at once, without a
    // new request.
    if (http->IsServerConnect())
    {
        ZevAfterConnectServer(http->curConnectError(), http->curConnect());
        return;
    }
    ZevFirstConnect(Weak(*this, &startZevUIManager::ZevAfterConnectServer), true);
}

// The answer and the error are handled separately: the answer fills the notice texts and the
// bridge's flags, while the error text alone decides between success and the warning. The language
// is set in both cases, before any warning is localised.
void startZevUIManager::ZevAfterConnectServer(const Text& httpErr, const Ref<ConnectServer>& response)
{
    if (response)
    {
        notice = response->notice;
        activity = response->activity;
        if (GenSDKHelper* bridge = GenSDKHelper::instance())
        {
            bridge->setMode(response->isTest);
            bridge->HideChannel = response->hideChannel;
            bridge->SetHasPrologue(response->hasPrologue);
        }
    }
    else
    {
        notice = Text("");
        activity = Text("");
    }
    // The table cells follow the texts' language: a keyed cell (a store's title, a currency's name) reads in the
    // language the player chose, or the configured one.
    const std::string chosen = LocalPrefs::GetString(Localization::LanguagePref);
    // The scene type decides first. Without one the player's stored choice wins, then the
    // configured defaultLanguage, then zh-hans.
    const Text language = sceneType ? sceneType->ZevDefaultLanguage()
                                    : Text(chosen.empty() ? Settings::GetString("defaultLanguage", "zh-hans") : chosen);
    if (Localization* localization = Localization::instance())
        localization->SetCurrentLanguage(language);
    LocalizationHelper::resetLanguage(language);
    // On success neither flag is set yet: DelayShowLogin sets them once the boot is over, so
    // routines waiting on connectDone are held until then.
    if (httpErr.IsNullOrEmpty())
    {
        if (InitManager* boot = InitManager::instance())
            boot->afterUpdate(false, false);
        StartRoutine("DelayShowLogin", DelayShowLogin());
        return;
    }
    // connectDone is true while isConnect stays false, which ends the waiting routines without a
    // login. The button of the warning calls ZevShowLogin, which finds no connection and goes back
    // to Zevinit.
    connectDone = true;
    ZevShowWarning(Localization::Localize("networking_cannotConnect"), Localization::Localize(httpErr),
                   Localization::Localize("networking_retry"),
                   WhileAlive(*this, [this]() { ZevShowLogin(notice, activity, false); }), false);
}

Routine startZevUIManager::DelayShowLogin()
{
    auto over = [] { return InitManager::instance() && InitManager::instance()->BInitOver(); };
    // With no InitManager the condition is false, so the routine keeps waiting rather than showing
    // a login too early.
    co_await WaitUntil(over);
    connectDone = true;
    // Has to be set before ZevShowLogin, which otherwise treats the attempt as failed and resets
    // the window.
    isConnect = true;
    ZevShowLogin(notice, activity, true);
}

bool startZevUIManager::SelfLoginMode() const
{
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    // Without a bridge the answer is false, and ZevShowLogin then offers the hobbinlogin panel
    // instead of the account form.
    return bridge && bridge->isSelfLogin();
}

// Chooses between reset, guest login, remembered account and an input panel. It may send a login
// itself, so call it only when the player should be moved on.
void startZevUIManager::ZevShowLogin(const Text& noticeText, const Text& activityText, bool showNotice)
{
    if (!isConnect)
    {
        Zevinit();
        return;
    }
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    const bool isTest = bridge && bridge->IsTest();
    // The notice needs the caller's wish and no objection from the bridge, the test flag or
    // _hideNotice. A missing bridge does not object.
    const bool openNotice =
        showNotice && !(bridge && (bridge->HideActivity() || bridge->HideChannel)) && !isTest && !_hideNotice;
    // Also true when the setting is absent, so the guest shortcut below needs a mainWindow
    // configured to something else.
    const bool generalMain = Settings::GetString("mainWindow", "ui_win_main") == "ui_win_main";
    if (isTest && bridge && bridge->sdkHideSubmit() && !generalMain)
    {
        // A test build without payment goes straight in as a guest.
        ZevselfLogin(true);
        return;
    }
    SetActive(progressPanel, false);
    if (SelfLoginMode())
    {
        SetActive(hobbinlogin, false);
        // A remembered login counts only with both the flag and a player id; if either is missing
        // the form is shown.
        if (!LocalPrefs::GetBool("IsLogin") || LocalPrefs::GetString("PlayerId").empty())
            SetActive(loginPanel, true);
        else if (LocalPrefs::GetBool("IsAnonLogin"))
            ZevselfLogin(true);
        else
        {
            pwdStr = Text();
            const Text remembered = LocalPlayerData::LoadCurrentUser() ? LoginCredentials::Account() : Text("");
            if (remembered.IsNullOrEmpty())
                SetActive(loginPanel, true); // nothing to log in with: the player types it
            else
            {
                if (ui::Input* input = account.Get())
                    input->SetValue(remembered.view());
                // The digest is loaded before the field is masked, and the login comes last:
                // ZevSetPanelPwd leaves pwdStr alone, so the digest is still there when
                // ZevselfLogin runs.
                pwdStr = LoginCredentials::Digest();
                if (pwdStr.IsNullOrEmpty())
                {
                    // The remembered password did not open: the player types it again.
                    pwdStr = Text();
                    SetActive(loginPanel, true);
                }
                else
                {
                    ZevSetPanelPwd();
                    ZevselfLogin(false);
                }
            }
        }
    }
    else
    {
        SetActive(hobbinlogin, true);
        SetActive(loginPanel, false);
    }
    // Comes after the login branches, so the notice can open over a form as well as after a
    // remembered login was started.
    if (openNotice)
    {
        Pars pars = Pars::New();
        // The window reads these by position: the notice text first, the activity text second.
        pars.Add(Variant(noticeText.str()));
        pars.Add(Variant(activityText.str()));
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_notice"), pars, true, nullptr);
    }
}

void startZevUIManager::ZevAutoLogin()
{
    if (isConnect)
        ZevDoLogin(false);
}

// Shows that a password is remembered without revealing its length: the mask is six stars for any
// password. The watch is off while the field is filled, since the change would otherwise clear the
// digest that the mask stands for.
void startZevUIManager::ZevSetPanelPwd()
{
    ui::Input* input = password.Get();
    if (!input)
        return;
    const auto forget = PasswordWatch();
    const bool bound = input->onChange.Contains(forget);
    input->onChange.Remove(forget);
    // Put back only if it was attached. Called before Start, this adds nothing, and Start then
    // attaches the watch once.
    input->SetValue("******");
    if (bound)
        input->onChange.Add(forget);
}

void startZevUIManager::ZevOnInputPwd()
{
    // The typed text no longer matches the remembered digest, so the digest is dropped.
    pwdStr = Text();
}

void startZevUIManager::OnPasswordChanged(ui::Input*)
{
    ZevOnInputPwd();
}

// Each call builds a delegate with the same handle and method, which is how Contains and Remove
// can find the one added in Start.
Delegate<void(ui::Input*)> startZevUIManager::PasswordWatch()
{
    return Delegate<void(ui::Input*)>(Handle<startZevUIManager>(*this), &startZevUIManager::OnPasswordChanged);
}

Routine startZevUIManager::QuickAutoLogin()
{
    co_await WaitSeconds(0.5f);
    const ui::Panel* panel = hobbinlogin.Get();
    // Checked after the pause, not before: a press within that half second hides the panel in
    // ZevConnectServer, and while it stays hidden no second attempt is started.
    if (panel && panel->gameObject().activeInHierarchy())
        OnLoginGameZevClick(Variant());
}

Routine startZevUIManager::DoConnectAndLogin(bool anonLogin)
{
    ZevConnectServer();
    auto done = [this] { return connectDone; };
    // Waits for the end of the attempt, not for success; waiting on isConnect would never finish
    // after a failure.
    co_await WaitUntil(done);
    if (isConnect)
        ZevDoLogin(anonLogin);
}

// The name is taken by value because the routine outlives the call: a reference could dangle by
// the time the wait is over.
Routine startZevUIManager::DoConnectAndRegister(Text usrName)
{
    ZevConnectServer();
    auto done = [this] { return connectDone; };
    co_await WaitUntil(done);
    if (isConnect)
        ZevDoRegister(usrName);
}

void startZevUIManager::OnLoginGameZevClick(const Variant&)
{
    // In this mode the button only connects; ZevShowLogin then picks the form or the remembered
    // login. Otherwise the login follows directly, after connecting first if needed.
    if (SelfLoginMode())
    {
        if (!isConnect)
            ZevConnectServer();
        return;
    }
    if (isConnect)
        ZevDoLogin(false);
    else
        StartRoutine("DoConnectAndLogin", DoConnectAndLogin(false));
}

void startZevUIManager::OnRegisterZevClick(const Variant&)
{
    // Hides the login object while the register part is up; OnCancelZevClick swaps the two back.
    ZevSetActive(false, false, true, false);
}

void startZevUIManager::OnCancelZevClick(const Variant&)
{
    ZevSetActive(true, false, false, false);
}

// Title and content are both looked up as localisation keys, so callers pass keys rather than
// finished sentences. The button has no callback.
void startZevUIManager::Warn(const char* title, const Text& content)
{
    ZevShowWarning(Localization::Localize(Text(title)), Localization::Localize(content), Localization::Localize("sure"),
                   nullptr, false);
}

void startZevUIManager::EmptyRegisterInputs()
{
    // The list copies handles, not widgets, so clearing through a copy changes the real fields. An
    // unbound field is skipped.
    for (const Handle<ui::Input>& field : {rAccount, rPassword, repassword})
        if (ui::Input* input = field.Get())
            input->SetValue("");
}

// Widget events find their handler by these strings, so they must match the names the events use,
// including case: the close handler starts with a small letter although its method does not.
// Renaming a method leaves its string as it is, and a handler not listed here cannot be found by
// name.
ZEV_REGISTER_TYPE(startZevUIManager)
    .Base<UIManager>()
    .Handler("OnLoginGameZevClick", &startZevUIManager::OnLoginGameZevClick)
    .Handler("OnLoginZevClick", &startZevUIManager::OnLoginZevClick)
    .Handler("OnAnonLoginZevClick", &startZevUIManager::OnAnonLoginZevClick)
    .Handler("OnRegisterZevClick", &startZevUIManager::OnRegisterZevClick)
    .Handler("OnCancelZevClick", &startZevUIManager::OnCancelZevClick)
    .Handler("OnRegBtnZevClick", &startZevUIManager::OnRegBtnZevClick)
    .Handler("OnFacebookLoginGameZevClick", &startZevUIManager::OnFacebookLoginGameZevClick)
    .Handler("OnRealNameBtnZevClick", &startZevUIManager::OnRealNameBtnZevClick)
    .Handler("OnRealNameCloseBtnZevClick", &startZevUIManager::OnRealNameCloseBtnZevClick)
    .Handler("OngotoGameZevClick", &startZevUIManager::OngotoGameZevClick)
    .Handler("OnselectBtnZevClick", &startZevUIManager::OnselectBtnZevClick)
    .Handler("OntipsSureZevClick", &startZevUIManager::OntipsSureZevClick)
    .Handler("OnzoneNameZevClick", &startZevUIManager::OnzoneNameZevClick)
    .Handler("oncloseZevClick", &startZevUIManager::OncloseZevClick)
    .Handler("OnprivacyBtnZevClick", &startZevUIManager::OnprivacyBtnZevClick)
    .Handler("OnprivacyInfoSureZevClick", &startZevUIManager::OnprivacyInfoSureZevClick)
    .Handler("OnuserBtnZevClick", &startZevUIManager::OnuserBtnZevClick)
    .Handler("OnmanualSureZevClick", &startZevUIManager::OnmanualSureZevClick)
    .Handler("OnageBtnZevClick", &startZevUIManager::OnageBtnZevClick)
    .Handler("OnageSureZevClick", &startZevUIManager::OnageSureZevClick)
    .Handler("OnrecordBtnZevClick", &startZevUIManager::OnrecordBtnZevClick)
    .Handler("OnLanguageBtnZevClick", &startZevUIManager::OnLanguageBtnZevClick);
} // namespace zev
