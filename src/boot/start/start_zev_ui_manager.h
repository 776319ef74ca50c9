#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace ui
{
class Input;
class Label;
class Panel;
class Slider;
class Sprite;
} // namespace ui
struct ConnectServer;
struct RealNameInfo;
struct UserLoginResponse;
struct ZoneStatus;
struct ZevLoginZoneResponse;
struct ZoonLeftItem;
class ZevZoneProp;
class ZevSceneType;
class UI3DFX;

/// The start window ("ui_win_start"): the first window of the boot chain and the one every logout returns to.
/// It makes sure the first connect succeeded, waits for the end of the game initialisation, then offers the
/// login that the SDK bridge asks for (own account with password, guest, registration, or the publisher's
/// login), remembers the last account on the device, runs the real-name check the server may demand and hands
/// the accepted login over to its zone area. A window behaviour on the template's instance; main thread only.
class startZevUIManager final : public UIManager
{
public:
    // State.
    bool isConnect = false;   ///< connected and initialisation over: logins may go out
    bool connectDone = false; ///< the last connect attempt has finished, either way
    Text pwdStr;              ///< the digest the next own login sends; null until computed or remembered
    Text notice;
    Text activity;
    Text lastZone;
    Ref<UserLoginResponse> _x; ///< the last login reply, held through the real-name check
    bool _hideNotice = false;
    /// The zones of the last accepted login and the one selected (its database name).
    List<Ref<ZoneStatus>> zones;
    Text currentZone; ///< the current zone's database name
    /// The zones of the last login sorted by zoneId, highest first, and the current one's index (-1: none).
    std::vector<Ref<ZoneStatus>> zoneInfo;
    int32_t curZoneIndex = -1;
    Text curZoneName;
    /// The engine preference holding the agreement tick (read without the tamper check).
    Text privacyKey = Text("privacyKey");

    // Widgets, bound once at set-up from the template's lists.
    Handle<ui::Slider> progress;
    Handle<ui::Label> status;
    Handle<ui::Label> total;
    Handle<ui::Label> zoneName;
    Handle<ui::Sprite> zoneStatus;
    Handle<ui::Input> password;
    Handle<ui::Input> account;
    Handle<ui::Input> rAccount;
    Handle<ui::Input> rPassword;
    Handle<ui::Input> repassword;
    Handle<ui::Input> realName;
    Handle<ui::Input> idNum;
    Handle<GameObject> login;
    Handle<GameObject> register_; ///< "register" of the template
    Handle<GameObject> zone;
    Handle<GameObject> fingerMover;
    Handle<GameObject> LanguageBtn;
    Handle<GameObject> realNameWindow;
    Handle<GameObject> privacyTips;
    Handle<GameObject> privacyInfo;
    Handle<GameObject> userManual;
    Handle<GameObject> agreeArrow;
    Handle<GameObject> ageInfo;
    Handle<ui::Panel> progressPanel;
    Handle<ui::Panel> loginPanel;
    Handle<ui::Panel> zoneListPanel;
    Handle<ui::Panel> hobbinlogin;
    /// The zone list popup on zoneListPanel (`zones` holds the login's zone list).
    Handle<ZevZoneProp> zonesProp;

    // Presentation (start_presentation.cpp).
    std::shared_ptr<ZevSceneType> sceneType; ///< made at set-up from the configuration
    Handle<UI3DFX> fx;
    Handle<UI3DFX> fxback;
    Handle<UI3DFX> fx1; ///< optional
    Handle<GameObject> cfwCam; ///< "startcam", from the first enabling or unhiding until deactivation
    Handle<GameObject> obj;    ///< a backdrop model; destroyed on deactivation
    static constexpr const char* CameraName = "startcam";
    static constexpr const char* LoginMusic = "music_login";
    static constexpr const char* LoginFx = "fx_ui_dljm_zhaoyun01_1";

    // Lifecycle.
    void ZevInitOther() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ui_win_start"); }
    void ZevClearGroup() override;
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoDisable() override;
    void ZevDoShow3D() override;

    // Presentation (start_presentation.cpp).
    void ZevinitCamera();
    /// Outside review mode always the fixed login effect; in review mode the configured one.
    [[nodiscard]] static Text CheckLoginFX(const Text& fxName);
    /// The backdrop scene's asset and, unless the quality level turns lightmaps off, its lightmaps of table
    /// "scene".
    void ZevCheckAssets(std::vector<std::string>& assets) const;
    void OnrecordBtnZevClick(const Variant& sender);
    void OnLanguageBtnZevClick(const Variant& sender);
    /// The language button stays hidden.
    void SetLanguageBtn();
    void ZevShowDownloadState(int32_t state, int64_t downloadedSize, int64_t totalSize);
    void ZevShowStatus(int32_t state);
    void ZevShowProgress(int32_t state, int64_t downloadedSize, int64_t totalSize);
    void ZevUpdateError(const Text& error);
    void ZevUpdateFromStore(const Text& url);
    /// "downloaded/total" in megabytes of two decimals at most, without trailing zeros ("1.5M/3M").
    [[nodiscard]] static std::string MegabyteText(int64_t downloadedSize, int64_t totalSize);

    // Widget events.
    void OnLoginGameZevClick(const Variant& sender);
    void OnLoginZevClick(const Variant& sender);
    void OnAnonLoginZevClick(const Variant& sender);
    void OnRegisterZevClick(const Variant& sender);
    void OnCancelZevClick(const Variant& sender);
    void OnRegBtnZevClick(const Variant& sender);
    void OnFacebookLoginGameZevClick(const Variant& sender);
    void OnRealNameBtnZevClick(const Variant& sender);
    void OnRealNameCloseBtnZevClick(const Variant& sender);

    // Connecting and choosing the login.
    void Zevinit();
    void ZevSetActive(bool boolLogin, bool boolhobbinLogin, bool boolRegister, bool boolZone);
    void ZevConnectServer();
    void ZevAfterConnectServer(const Text& httpErr, const Ref<ConnectServer>& response);
    void ZevShowLogin(const Text& noticeText, const Text& activityText, bool showNotice);
    void ZevAutoLogin();
    /// Six asterisks in the password input, keeping the remembered digest (the fill is not the player's typing).
    void ZevSetPanelPwd();
    void ZevOnInputPwd();

    // Sending (start_login_flow.cpp).
    void ZevDoLogin(bool anonLogin);
    void ZevselfLogin(bool anonLogin);
    void ZevDoRegister(const Text& usrName);
    void ZevafterLogin(const Ref<UserLoginResponse>& x);
    void DoAfterLogin(const Ref<UserLoginResponse>& x);
    void CheckRealName(const Ref<RealNameInfo>& info);
    void ReLogin();
    void ZevOnRestart(const Variant& obj = {});
    /// The zone list of a login: kept, the last zone (else the first) selected.
    void ZevCheckZoneInfo(const List<Ref<ZoneStatus>>& list);

    // The zone area (start_zone_choice.cpp).
    void ZevShowCurrentZone();
    /// A zone chosen in the list becomes current (fillers, with a negative zoneId, are ignored).
    void ZevclickRight(const Ref<ZoneStatus>& val);
    void ZevCheckPrivacy();
    void OnselectBtnZevClick(const Variant& sender);
    void OntipsSureZevClick(const Variant& sender);
    /// Enter game: without the agreement tick only the reminder shows; otherwise the zone login goes out.
    void OngotoGameZevClick(const Variant& sender);
    void ZevAfterChooseZone(const Text& zone, const Text& error, const Ref<ZevLoginZoneResponse>& reply);
    void ZevEnterMain();
    void ZevOpenRoleWindow(const Text& window, const std::vector<Text>& pars);
    // The zone list popup (start_zone_list.cpp).
    void OnzoneNameZevClick(const Variant& sender);
    /// Builds the groups, caches the cell templates, then opens the popup on the own zones or the current one's
    /// block.
    void ZevinitZoneInfo();
    /// A group chosen: the right list shows its zones, the current one checked.
    void ZevClickLeft(const Ref<ZoonLeftItem>& item);
    void ZevinitLastZone();
    void OncloseZevClick(const Variant& sender);
    void OnprivacyBtnZevClick(const Variant& sender);
    void OnprivacyInfoSureZevClick(const Variant& sender);
    void OnuserBtnZevClick(const Variant& sender);
    void OnmanualSureZevClick(const Variant& sender);
    void OnageBtnZevClick(const Variant& sender);
    void OnageSureZevClick(const Variant& sender);
    /// Back from role creation: the zone area shows again.
    void ZevOnNickBack(const Variant& obj);
    /// The player part of a login id: the id itself, or the second of comma-separated parts.
    [[nodiscard]] static Text ZevcheckPlayerId(const Text& id);

    // Routines.
    Routine DelayShowLogin();
    Routine QuickAutoLogin();
    Routine DoConnectAndLogin(bool anonLogin);
    Routine DoConnectAndRegister(Text usrName);

private:
    void Warn(const char* title, const Text& content);
    void EmptyRegisterInputs();
    [[nodiscard]] bool SelfLoginMode() const;
    void OnPasswordChanged(ui::Input* input);
    [[nodiscard]] Delegate<void(ui::Input*)> PasswordWatch();
};
} // namespace zev
