/*
 * Fills and drives the player information window: profile labels, a ticking server clock, settings
 * switches and account buttons. ZevInitOther finds the widgets by their position in the template;
 * ZevDoInitShow then binds the cached player data, starts the clock routine and loads the stored
 * settings. The click handlers mostly open other windows, or flip a setting, store it, apply it
 * and redraw through BindSettings. Player data is read from the shared facade at each use and not
 * copied into the window, so the methods check for it first.
 */
#include "city/services/mainplayerinfo_zev_ui_manager.h"

#include "api/session_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_manager.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_hooks.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/quality_manager.h"
#include "resources/zev_atlas_helper.h"
#include "resources/zev_music_setting.h"
#include "ui/items/zev_star_helper.h"
#include "ui/player_cache_hooks.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cstdio>
#include <ctime>

namespace zev
{

// Adding the 8 hours by hand and then using gmtime_r keeps the device's own time zone out of the
// result. The first input that gives text, 946656000001 ms, becomes 946656000 s plus 28800 s and
// reads "2000-01-01 00:00:00".
Text ServerClockText(int64_t serverTimeMs)
{
    if (serverTimeMs <= 946656000000LL)
        return Text();
    const std::time_t seconds = static_cast<std::time_t>(serverTimeMs / 1000 + 8 * 3600);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[80]; // room for any int fields, though a clock's are short
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return Text(text);
}

namespace
{
void SetToggle(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        if (ui::Toggle* toggle = o->GetComponentInChildren<ui::Toggle>(true))
            toggle->Set(on, false);
}

// The running InitManager's address wins; the "LoginURL" setting stands in when there is no
// InitManager.
Text LoginAddress()
{
    if (const InitManager* init = InitManager::instance())
        return init->LoginURL();
    return Text(Settings::GetString("LoginURL", ""));
}
} // namespace

// The recycle event goes out before the per-player state and the session are cleared, and the
// start window is set after both, so it opens without the old player's state.
void LogOutLocally()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    PlayerCacheHooks::clearStatus();
    ZevForgetSession(LoginAddress());
    if (UIController* controller = UIController::instance())
        controller->ResetMain(Text("ui_win_start"), true, nullptr);
    if (ZevShadow* shade = ZevShadow::instance())
        shade->Hide();
}

void mainplayerinfoZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    GameObject& self = gameObject();
    // The array follows the template's label order, from nickNameText at 0 to zone at 7. An entry
    // put in the middle would shift all later labels onto the wrong widgets.
    Handle<ui::Label>* labels[] = {&nickNameText, &playerName, &level, &exp, &playerId, &vip, &serverTime, &zone};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = services::LabelAt(self, i);
    expBar = services::SliderAt(self, 0);
    head = services::SpriteAt(self, 0);
    nickNamePanel = services::PanelAt(self, 0);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i] = services::ObjectAt(self, i);
    if (Transform* found = self.transform().Find("panel/Anchor/content/CurrentVip"))
        currentVip = Handle<GameObject>(found->gameObject());
}

void mainplayerinfoZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    updatePlayer = pars && pars.Count() > 0 ? ParAction(pars[0]) : Action();
    if (ui::Panel* panel = nickNamePanel.Get())
        panel->gameObject().SetActive(false);
    BindPlayer();
    // The routine is started under a name because ZevDeActive stops it by that name; the two
    // strings must stay equal.
    StartRoutine("ServerClock", ServerClock(Handle<mainplayerinfoZevUIManager>(*this)));
    if (onFinished)
        onFinished();
    // The window keeps its own copies of the stored settings. BindSettings draws from them and the
    // music and sound handlers flip them, so they are loaded before the first draw.
    music_off = ZevMusicSetting::ZevMusic_OFF();
    sound_off = ZevMusicSetting::ZevSound_OFF();
    quality = ZevMusicSetting::ZevQuality();
    BindSettings();
}

void mainplayerinfoZevUIManager::BindPlayer()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& p = *facade->ZevPlayerInfo();
    // Without system info both limits are 0, so a level of 0 or more counts as the maximum and the
    // bar is drawn full.
    const int32_t maxLevel = facade->ZevSysInfo() ? facade->ZevSysInfo()->maxWuJiangLevel : 0;
    const int32_t maxVip = facade->ZevSysInfo() ? facade->ZevSysInfo()->maxVipLevel : 0;
    SetText(playerName, p.nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(p.Level).str());
    SetText(zone, Format("S.{0}", {facade->ZevServerDbName()}));
    BindHead();
    const bool atMax = p.Level >= maxLevel;
    // The zero test guards the division. At level 10 of 60 with Exp 30 and NextExp 120 the bar
    // stands at 0.25 and the text reads "30/120"; at level 60 the bar is full and the text reads
    // "120/120".
    if (ui::Slider* bar = expBar.Get())
        bar->SetValue(atMax || p.NextExp == 0 ? 1.0f : static_cast<float>(p.Exp) / static_cast<float>(p.NextExp));
    SetText(exp, Format("{0}/{1}", {atMax ? p.NextExp : p.Exp, p.NextExp}));
    const bool guest = facade->ZevIsAnonLogin();
    SetActive(objects[BindGroup], guest);
    SetActive(objects[QuitBtn], !guest);

    SetText(playerId, p.playerId.str());
    if (p.VipLevel == maxVip)
    {
        SetText(vip, kit::LocFormat("mainplayerinfo_vip", p.VipLevel));
        SetActive(objects[VipMaxMark], true);
    }
    else
    {
        // VIP 3 below the maximum, with 500 needed and 120 paid, fills the text with 3, "380" and
        // 4. A level above the maximum is given as its own next level.
        const int32_t next = p.VipLevel < maxVip ? p.VipLevel + 1 : p.VipLevel;
        SetText(vip, Format(kit::Loc("mainplayerinfo_vipdes"),
                            {p.VipLevel, Text(std::to_string(p.nextVipNeedMoney - p.currentMoney)), next}));
        SetActive(objects[VipMaxMark], false);
    }
}

// ZevDoAfterEnable calls this as well as BindPlayer, so a head changed in the player info shows
// once the window is enabled again. A player without a head picture gets the default one.
void mainplayerinfoZevUIManager::BindHead()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    const Text& texture = facade->ZevPlayerInfo()->headTexture;
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), texture.IsNullOrEmpty() ? Text("ui_head_npc54") : texture, false);
}

// Draws from the three members and not from the stored settings, so a handler must update its
// member before calling this. A quality that is neither low nor high hides both quality marks and
// leaves the toggle as it was.
void mainplayerinfoZevUIManager::BindSettings()
{
    SetActive(objects[MusicOffMark], music_off);
    SetActive(objects[MusicOnMark], !music_off);
    SetActive(objects[SoundOffMark], sound_off);
    SetActive(objects[SoundOnMark], !sound_off);
    SetActive(objects[LowQualityMark], quality == ZevMusicSetting::QualityLowLevel);
    SetActive(objects[HighQualityMark], quality == ZevMusicSetting::QualityHighLevel);
    SetToggle(objects[MusicToggle], !music_off);
    SetToggle(objects[SoundToggle], !sound_off);
    if (quality == ZevMusicSetting::QualityLowLevel || quality == ZevMusicSetting::QualityHighLevel)
        SetToggle(objects[QualityToggle], quality == ZevMusicSetting::QualityHighLevel);
}

void mainplayerinfoZevUIManager::ZevDoAfterEnable()
{
    BindHead();
    // The shade is a shared instance whose click action other windows bind too, so it is bound
    // again at each enable. WhileAlive keeps a late click from reaching a window that is gone.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseBtnZevClick(Variant(sender)); }));
}

void mainplayerinfoZevUIManager::ZevDeActive()
{
    StopRoutine(std::string_view("ServerClock"));
}

// Takes a handle instead of using a member's this, since the window can be destroyed during the
// one-second wait; the handle is tested again on each round. The routine ends, and does not wait
// for a later chance, when the clock is not set or the window is not active, blanking the label
// first.
Routine mainplayerinfoZevUIManager::ServerClock(Handle<mainplayerinfoZevUIManager> self)
{
    while (self)
    {
        ui::Label* label = self->serverTime.Get();
        if (!label)
            co_return;
        const ZevHttpWrapper* facade = kit::Facade();
        const Text clock = facade ? ServerClockText(facade->ZevServerTime()) : Text();
        if (clock.IsNull() || !self->isActiveAndEnabled())
        {
            label->SetText("");
            co_return;
        }
        label->SetText(clock.str());
        co_await WaitSeconds(1);
    }
}

// Serves as a callback for the rename window. It reads the name from the player info, so the new
// name must be there before the call.
void mainplayerinfoZevUIManager::UpdatePlayerName()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    UpdateChatNickName(facade->ZevPlayerInfo()->nickName);
    SetText(playerName, facade->ZevPlayerInfo()->nickName.str());
}

void mainplayerinfoZevUIManager::OncloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void mainplayerinfoZevUIManager::OnchangeNameBtnZevClick(const Variant& sender)
{
    // The parameters go by position: the opener's refresh first, this window's own name refresh
    // second. The second is bound weakly, so it does not rely on this window outliving the rename
    // window.
    auto pars = Pars::New();
    pars.Add(ActionPar(updatePlayer));
    pars.Add(ActionPar(Weak(*this, &mainplayerinfoZevUIManager::UpdatePlayerName)));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_changename"), pars, false, nullptr);
}

void mainplayerinfoZevUIManager::OnChangeHeadBtnZevClick(const Variant& sender)
{
    auto pars = Pars::New();
    pars.Add(ActionPar(updatePlayer));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_choosehead"), pars, false, nullptr);
}

void mainplayerinfoZevUIManager::OnBugBtnZevClick(const Variant& sender)
{
    auto pars = Pars::New();
    pars.Add(ActionPar(updatePlayer));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_updatebug"), pars, false, nullptr);
}

void mainplayerinfoZevUIManager::OnChangePswBtnZevClick(const Variant& sender)
{
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_mainChangePassword"), Pars::New(), true, nullptr);
}

void mainplayerinfoZevUIManager::OnBindUserZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevIsAnonLogin())
        return;
    auto pars = Pars::New();
    pars.Add(Variant(2));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_bind"), pars, false, nullptr);
}

void mainplayerinfoZevUIManager::OnCopyBtnZevClick(const Variant&)
{
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && playerId)
        sdk->copyTextToClipboard(Text(playerId->text()));
}

void mainplayerinfoZevUIManager::onUserBtnZevClick(const Variant&)
{
    // Both login prefs are reset before the early returns, so they change even when there is no
    // SDK or player info.
    LocalPrefs::SetBool("IsLogin", false);
    LocalPrefs::SetString("PlayerId", Text(""));
    GenSDKHelper* sdk = GenSDKHelper::instance();
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!sdk || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& p = *facade->ZevPlayerInfo();
    sdk->userCenter(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId, p.playerId, p.nickName},
                    p.Level, p.VipLevel);
}

void mainplayerinfoZevUIManager::onquitBtnZevClick(const Variant&)
{
    // The logout is passed as the callback of going back and not called here. It captures nothing,
    // so it does not need this window to exist when it runs.
    ZevReturnBack(Handle<GameObject>(gameObject()), [] { LogOutLocally(); });
}

void mainplayerinfoZevUIManager::OnMusicBtnZevClick(const Variant&)
{
    // The choice is stored even without an AudioManager. Turning music on, music_off going from
    // true to false, also starts the background track; turning it off just disables music.
    music_off = !music_off;
    ZevMusicSetting::SetZevMusic_OFF(music_off);
    if (AudioManager* audio = AudioManager::instance())
    {
        audio->SetMusicEnabled(!music_off);
        if (!music_off)
            audio->PlayBg("music_main", true, 2.0f, 1.0f);
    }
    BindSettings();
}

void mainplayerinfoZevUIManager::OnSoundBtnZevClick(const Variant&)
{
    sound_off = !sound_off;
    ZevMusicSetting::SetZevSound_OFF(sound_off);
    if (AudioManager* audio = AudioManager::instance())
        audio->SetSoundEnabled(!sound_off);
    BindSettings();
}

void mainplayerinfoZevUIManager::OnQualityBtnZevClick(const Variant&)
{
    // The next level comes from the stored setting and not from the member. High gives low, and
    // anything else gives high.
    const int32_t next = ZevMusicSetting::ZevQuality() == ZevMusicSetting::QualityHighLevel
                             ? ZevMusicSetting::QualityLowLevel
                             : ZevMusicSetting::QualityHighLevel;
    QualityManager::ReloadQualityVars(next);
    ZevMusicSetting::SetZevQuality(next);
    quality = next;
    BindSettings();
}

void mainplayerinfoZevUIManager::OnnickNameCloseBtnZevClick(const Variant&)
{
    if (ui::Panel* panel = nickNamePanel.Get())
        panel->gameObject().SetActive(false);
}

// Handlers are registered under these strings, so renaming a method does not rename its handler.
// Three of the names lead to the one method that hides the nickname panel.
ZEV_REGISTER_TYPE(mainplayerinfoZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseBtnZevClick", &mainplayerinfoZevUIManager::OncloseBtnZevClick)
    .Handler("OnchangeNameBtnZevClick", &mainplayerinfoZevUIManager::OnchangeNameBtnZevClick)
    .Handler("OnChangeHeadBtnZevClick", &mainplayerinfoZevUIManager::OnChangeHeadBtnZevClick)
    .Handler("OnBugBtnZevClick", &mainplayerinfoZevUIManager::OnBugBtnZevClick)
    .Handler("OnChangePswBtnZevClick", &mainplayerinfoZevUIManager::OnChangePswBtnZevClick)
    .Handler("OnBindUserZevClick", &mainplayerinfoZevUIManager::OnBindUserZevClick)
    .Handler("OnCopyBtnZevClick", &mainplayerinfoZevUIManager::OnCopyBtnZevClick)
    .Handler("onUserBtnZevClick", &mainplayerinfoZevUIManager::onUserBtnZevClick)
    .Handler("onquitBtnZevClick", &mainplayerinfoZevUIManager::onquitBtnZevClick)
    .Handler("OnMusicBtnZevClick", &mainplayerinfoZevUIManager::OnMusicBtnZevClick)
    .Handler("OnSoundBtnZevClick", &mainplayerinfoZevUIManager::OnSoundBtnZevClick)
    .Handler("OnQualityBtnZevClick", &mainplayerinfoZevUIManager::OnQualityBtnZevClick)
    .Handler("OnnickNameCloseBtnZevClick", &mainplayerinfoZevUIManager::OnnickNameCloseBtnZevClick)
    .Handler("OnnickNameStretchZevClick", &mainplayerinfoZevUIManager::OnnickNameCloseBtnZevClick)
    .Handler("OncancelBtnZevClick", &mainplayerinfoZevUIManager::OnnickNameCloseBtnZevClick);
} // namespace zev
