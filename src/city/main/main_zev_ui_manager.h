#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class ButtonList;
class Camera;
class Routine;
class ZevObjectPicker;
class UI3DFX;
class ZevHttpWrapper;
struct CreateRoleRewardResp;
struct TotalDataResp;
struct ZevMainChatDetail;
struct ZevConditionGiftResp;
struct ZevMainPBResponse;
struct ZevPlayerInfo;
struct ZevSysInfo;
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

/// The main city screen "ui_win_main", the home window after a zone login: it loads the main data, fills
/// the player panel, lays out its six bars behind an input block so that only unlocked entries show, and
/// once its fade-in cover has ended runs the entry popups one per return. Its class-wide state outlives
/// the window objects; `clear` resets part of it and is reached from below through MainCityHooks and
/// SceneHooks. Its entries answer by handler name through one table; the scene generals and the chat row
/// come later and leave their steps empty here. Main thread only.
class mainZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr int32_t Stand = 1;
    static constexpr int32_t Visit = 2;
    static constexpr float SayDeltaTime = 10.0f;
    static constexpr const char* FirstMainDialogKey = "FirstMainDialog";
    static constexpr const char* WuJiangGroupName = "MainWUJiang";

    /// Class-wide state, reset only where stated (tests reset it all with ResetStatics).
    struct Statics
    {
        std::vector<Handle<GameObject>> wuJiangObjs;
        bool ShowHuoDongFlag = true;
        bool ShowMainWuJiangFlag = true;
        bool ShowContinueRewardFlag = true;
        bool ShowSysNotice = true;
        bool showShadow = true;
        bool showActivityJump = true;
        bool MoveSysNotice = true;
        bool hasLogin = false;
        bool shrinked = false;
        std::string WuJiangGroup = WuJiangGroupName;
    };
    [[nodiscard]] static Statics& statics();
    static void ResetStatics();

    // Widgets (bound in ZevInitOther; each may be absent).
    Handle<ui::Label> level, nickName, vipLevel, silver, gold, power, maxPower, giftLeaveTime, nextUnlockLabel, fight,
        activityPveTitle, conditionGiftTimeLabel, tomorrowTime, freePowerLabel;
    Handle<ui::Slider> exp;
    Handle<ui::Sprite> silverBack, goldBack, powerBack, nextUnlockIcon, head, freePowerLogo;
    Handle<UI3DFX> chongzhiBackFx, chongzhiFrontFx, chuzhengFX, mowangFX, goalTaskFx, freePowerFx, mailFx,
        monthCardGiftFx, lifeTimeCardGiftFx, rouletteFx, limitWuJiangFx, limitBossFx, diceFx, jubaopenFX, buyGiftFx,
        dailyPayFx, dailyConsumeFx, jianianhuaFx, snowFx, redPackageFx;
    Handle<ButtonList> secondBottomList, rightList, topRightList, bottomLeftList, conditionGiftList;
    Handle<GameObject> goaltaskHint, taskHint, dailyRewardHint, jiangLiHint, addBtn, mowangBtn, nextUnlock,
        createRoleGiftHint, huntSoulHint, leiJiLoginHint, vipHint, zhangfeiBtn, shrinkObj, freePowerObj, secretStoreObj,
        limitBossBtn, storeObj, chatObj, wiseskillObj, wiseskillHint, jianianhuaHint, snowmanHit, caoChuanJieJianHint,
        daYanSanJuntHint, monthCardHint, mailHint, conditionGiftHint, createRoleRewardeObj, lifetimeCardHint,
        firstPayHint, payBtn, vipBtn, payAddBtn, luaBtnManager, therionBossHint, shadowObj;
    std::vector<Handle<GameObject>> chatItems;
    Handle<Component> shadow; ///< the cover's alpha tween

    // Instance state.
    Ref<ZevMainPBResponse> resp;
    Ref<ZevPlayerInfo> info;
    Ref<ZevSysInfo> sysInfo;
    int32_t levelId = 0;
    int32_t freePowerType = 0;
    std::map<std::string, Handle<GameObject>> showWuJiangs;
    bool canSelectWuJiang = false;
    bool isIniting = false;
    bool bottomEnable = false, secondBottomEnable = false, rightEnable = false, topRightEnable = false,
         bottomLeftEnable = false, topRightBelowEnable = false;
    bool fromDisable = false;
    bool initChat = true;
    bool hasShowWindow = false;
    bool enableListen = false;
    std::vector<std::string> popupsAsked; ///< the windows the entry steps asked for, in order

    [[nodiscard]] static const char* SceneName() { return "dljm"; }
    [[nodiscard]] bool ZevinShowWindow() const;

    // Lifecycle.
    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("Main"); }
    void ZevDeActive() override;
    void ZevDoAfterChangeWindow() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoDisable() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    /// Fills the panel, lets the window manager go on, then runs the entry step (a new player's story first).
    void ZevDoInit(Action onFinished);
    /// The entry step: the activity window, else the limited-general show, else the popup chain.
    void ZevdoInit();
    /// The fade-in cover has ended: entry popups may open.
    void ShowShadowFinished();
    void SendPositionToNet() {}

    // Class-wide operations reached from other layers.
    static void SetShowSysNotice();
    static void clear(bool isLogin);
    /// Fills MainCityHooks (the model refresh too) and ZoneHooks::setShowSysNotice with this class.
    static void RegisterHooks();

    // Unlocks and bars (main_city_unlock.cpp).
    void ZevDoUnlock();
    [[nodiscard]] bool ZevbottomEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ZevSecondBottomEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ZevrightEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ZevtopRightEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ZevbottomLeftEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ZevConditionGiftEnableFunc(GameObject& button) const;
    [[nodiscard]] bool ShowHint(const Variant& obj) const;
    static void PlayBtnFx(GameObject& button);
    static void ZevShowFx(bool show, UI3DFX* fx);
    /// The free-stamina event runs (its entry and effect show).
    [[nodiscard]] static bool ZevFreePowerHint();
    void ZevBindUnlock(const Ref<ZevPlayerInfo>& player);
    void OnShrinkZevClick(const Variant& sender);
    [[nodiscard]] bool InputBlocked() const { return blockRunning; }
    /// Seconds past the bars' slide time after which the input block gives up on a bar that never reported:
    /// the local configuration's "mainUnlockBlockGrace", 5 by default.
    [[nodiscard]] static float UnlockBlockGrace();

    // Red dots (main_city_dots.cpp).
    /// The window base's dots, then the main screen's own, each shown exactly when its check holds.
    void LoadHint() override;
    [[nodiscard]] static bool ZevTaskHint();
    [[nodiscard]] static bool ZevLoginRewardHint();
    [[nodiscard]] static bool ZevJiangLiHint();
    [[nodiscard]] static bool ZevhasVipReward();
    [[nodiscard]] static bool ZevhasJiaNianhuaHint();
    [[nodiscard]] static bool ZevhasGoaltaskHint();
    /// The three donate events: running, and a reward waits or a donate item is held.
    [[nodiscard]] static bool snowmanHint();
    [[nodiscard]] static bool CaoChuanJieJianHint();
    [[nodiscard]] static bool DaYanSanJunHint();
    [[nodiscard]] static bool ZevhasMonthCardHint() { return true; }
    [[nodiscard]] static bool ZevMailHint();
    [[nodiscard]] static bool ZevHasHunSoulHint();
    [[nodiscard]] static bool ZevHasLeiJiLoginHint();
    [[nodiscard]] static bool ZevHasConditionGiftHint();
    [[nodiscard]] static bool ZevhasLifetimeCardHint() { return true; }
    [[nodiscard]] static bool ZevhasFirstPayHint();
    [[nodiscard]] static bool ZevTherionBossHint();
    /// Once the strategist skills are unlocked, the facade shows their mark when a skill can be activated.
    void ZevLoadWiseskillHintItem();

    // Gift and event timers (main_city_timers.cpp).
    Ref<CreateRoleRewardResp> createRoleRewardinfo; ///< the create-role gift last bound
    Ref<ZevConditionGiftResp> conditionGiftResp;    ///< the condition gift whose countdown shows
    /// Two digits at least: 7 gives "07", 12 gives "12".
    [[nodiscard]] static std::string ZevCompleteZero(int64_t num);
    /// "hh:mm:ss" of a countdown in milliseconds; hours are whole hours, not limited to a day, and a value at
    /// or below zero reads "00:00:00".
    [[nodiscard]] static std::string CountdownText(int64_t milliseconds);
    /// The demon-king, limited-boss and secret-store watches, once a second while the screen is enabled.
    void StartEventTimers();
    /// The condition-gift and tomorrow-gift countdowns, each stopped before it starts again.
    void RestartGiftTimers();
    void BindCreateRoleGift();
    void UpdateCreateRoleRewardInfo();
    void OnCreateRoleRewardZevClick(const Variant& sender);
    void OnConditionGiftZevClick(const Variant& sender);
    void OnTomorrowGiftZevClick(const Variant& sender);
    /// The carnival button: the hub with the running activities, or the not-open toast when none runs.
    void OnjianianhuaZevClick(const Variant& sender);
    /// The "getActivityList" request the day's popup, the carnival button, the hub and the script bridge send.
    static void SendActivityListRequest(std::function<void(const Ref<TotalDataResp>&)> onReply);
    /// The facade's gift-trigger flags, passed through for scripts.
    [[nodiscard]] static bool ZevPlayerLevelGiftIsTrigger();
    [[nodiscard]] static bool ZevAdvanceGiftIsTrigger();
    [[nodiscard]] static bool ZevBuyTenGiftIsTrigger();
    [[nodiscard]] static bool ZevHorseLevelGiftIsTrigger();
    [[nodiscard]] static bool ZevHuntSoulLevelGiftIsTrigger();
    [[nodiscard]] static bool ZevSwornGiftIsTrigger();
    [[nodiscard]] static bool ZevEquipBookGiftIsTrigger();

    // Entries (main_city_entries.cpp).
    /// Opens the entry of a handler name ("OnMailZevClick", ...) as its row says, after its check; false for a
    /// name that is no entry. Other windows reach the same rows: nothing depends on the sender beyond passing it on.
    bool ZevOpenEntry(std::string_view handler, const Variant& sender);
    bool ZevOpenOwnEntry(std::string_view handler, const Variant& sender);
    /// The handler names that ZevOpenEntry answers, registered as handlers of the screen.
    [[nodiscard]] static std::vector<std::string> EntryHandlerNames();
    void OnDailyTaskZevClick(const Variant& sender) { ZevOpenEntry("OnDailyTaskZevClick", sender); }
    void OnLoginZevClick(const Variant& sender) { ZevOpenEntry("OnLoginZevClick", sender); }
    void OngoaltaskZevClick(const Variant& sender) { ZevOpenEntry("OngoaltaskZevClick", sender); }
    void OnmonthcardgiftZevClick(const Variant& sender) { ZevOpenEntry("OnmonthcardgiftZevClick", sender); }
    void OnaddgoldZevClick(const Variant& sender) { ZevOpenEntry("OnaddgoldZevClick", sender); }
    void OnRouletteZevClick(const Variant& sender) { ZevOpenEntry("OnRouletteZevClick", sender); }
    void OnLimitWuJiangZevClick(const Variant& sender) { ZevOpenEntry("OnLimitWuJiangZevClick", sender); }
    /// The zhulu entry: the conquest map, once its configuration is held.
    void OnZhuLuZevClick(const Variant& sender) { ZevOpenEntry("OnZhuLuZevClick", sender); }
    /// The activity PVE event: its state first; an empty reply means the event has ended.
    void OnActivitypveZevClick(const Variant& sender);

    // Formation entry (main_city_formation.cpp).
    /// The save action the formation window calls with its parameters: element 0 lists the general names.
    using FormationSave = std::function<void(const VariantList& names)>;
    /// Opens "ui_win_pveformation" with [the battle formation, the save action (a shared FormationSave),
    /// the confirm caption, an empty slot].
    void OnFormationZevClick(const Variant& sender);
    /// Saves the formation; on success returns from the formation window and reloads the main data, on
    /// failure only returns.
    void ZevChangeFormation(const VariantList& names);

    // City generals (main_city_generals.cpp).
    /// Where one general of a formation stands: world position, turn about the vertical axis (degrees), uniform
    /// scale and whether the speech bubble opens to the left.
    struct Placement
    {
        Vector3 pos;
        float rotateY = 0;
        float scale = 1;
        bool isLeft = false;
    };
    /// The places for a formation of that many generals, by slot; none for 0 or more than five.
    [[nodiscard]] static std::span<const Placement> PlacementsFor(std::size_t count);
    Handle<Camera> main3DCamera;
    Handle<GameObject> cfwCam;
    Handle<ZevObjectPicker> objPicker;
    Handle<GameObject> zhangfeiObj;
    std::map<int32_t, bool> aniMap; ///< by model id: its greeting clip plays
    float lastSayTime = 0;          ///< real time of the last random line
    void ZevCreateCamera();
    /// Caches the models of the formation's generals not kept already, then places them all.
    void ZevDoLoadWuJiangs();
    void ZevShowWuJiangs();
    void ZevLoadWuJiang(const Text& wuj, Vector3 pos, Vector3 rotate, Vector3 scale, bool isLeft, bool sayHello,
                        bool ShowHelloDialog);
    static void ZevInitObj(GameObject& obj, Vector3 pos, Vector3 rotate, Vector3 scale);
    /// Only the first "_body" or "_all" skinned mesh makes the model tappable: a trigger box of its bounds on
    /// its root bone. The weapons' boxes go off.
    static void ZevAddCollider(GameObject& obj);
    [[nodiscard]] static GameObject* ZevFindWuJiangObjFromCache(std::string_view name);
    /// Moves everything under the UI 3D root into the kept models, switched off (destroyed to save memory).
    void ZevRecycle();
    /// Destroys the kept models of generals that left the formation.
    void ZevClearUnbattledWuJiang();
    /// The next placement builds that general's model anew.
    static void refreshWuJiang(std::string_view name);
    void ZevListen(GameObject* obj);
    /// None of the eleven tap guards holds.
    [[nodiscard]] bool CanSelect(const GameObject& obj) const;
    /// The "mainAni" row: standing clip, standing sound, greeting clip, greeting sound.
    [[nodiscard]] static std::array<Text, 4> ZevLoadAni(const Text& characterName);
    static void ZevAniAsset(const Text& characterName, std::vector<std::string>& assets);
    void ZevShowWuJiangName(GameObject& wuJiang, const Text& name, bool isLeft, bool sayHello, float height,
                            bool ShowHelloDialog);
    void ZevPlayAni(GameObject& obj, int32_t aniIndex);
    void ZevSayHello(const Text& wuJiangName);
    void ZevSay(const Text& wuJiangName);
    void ZevSay(const Text& wuJiangName, const Text& showName, const Text& content);
    void StartRandomSay();
    void ZevLoadZhangfei();
    void ZevDoZhangFei(const Variant& sender);
    void OnZhangfeiZevClick(const Variant&) {}
    void OndialogsureZevClick(const Variant& sender);
    void OndialogstretchZevClick(const Variant& sender);

    // Chat row and legion entry (main_city_chat.cpp).
    std::vector<Ref<ZevMainChatDetail>> chatList; ///< received lines not yet shown
    void OnLiaotianZevClick(const Variant& sender);
    /// Opens the chat window with the content, unless the main data turned chat off (type 0).
    void ZevLiaoTianClick(const Text& content, int32_t chatType);
    /// The screen is shown and both chat rows still exist.
    [[nodiscard]] bool ZevCheckChatItems() const;
    /// "syncChatDetail": asks for zone chat lines every 30 s; nothing starts it by itself.
    void StartChatSync();
    /// "syncChatFinished": shows queued lines in the rows every 5 s until the queue is empty.
    void StartChatDisplay();
    /// A chat reply: queued in time-text order, dropped when the rows are gone.
    void OnChatLines(const List<Ref<ZevMainChatDetail>>& lines);
    /// Asks "InitLegion", then opens the legion window or the join window.
    void OnLegionZevClick(const Variant& sender);
    /// Listener of the legion restart message: the legion entry again.
    void ZevRestartLegion(const Variant& obj);

    // Donate events (main_city_events.cpp).
    /// Each asks its event and opens its window with the reply while it runs; otherwise a toast.
    void OnSnowmanZevClick(const Variant& sender);
    void OnCaoChuanJieJianZevClick(const Variant& sender);
    void OnDaYanSanJunZevClick(const Variant& sender);

    // Player panel (main_player_panel.cpp).
    void ZevInitPlayerInfo(const Ref<ZevPlayerInfo>& player);
    void ZevUpdatePlayerInfo(const Ref<ZevPlayerInfo>& player);
    void ZevUpdatePlayer();
    void ZevPlayerInfoChanged(const Variant& obj);
    void ZevsetPowerText();
    void ZevBindVip(const Ref<ZevPlayerInfo>& player);
    void ZevinitTopWindowBack();

private:
    static Routine DoChangeWindow(Handle<mainZevUIManager> self);
    static Routine WaitBlackDown(Handle<mainZevUIManager> self, Ref<ZevMainPBResponse> reply, Action onFinished,
                                 bool bshowLoading);
    static Routine DoEnableListen(Handle<mainZevUIManager> self);
    static Routine DoWhenUnlock(Handle<mainZevUIManager> self);
    static Routine ShrinkRotate(Handle<mainZevUIManager> self, bool wasShrinked);
    static Routine PowerAdd(Handle<mainZevUIManager> self);
    static Routine RandomSay(Handle<mainZevUIManager> self);
    static Routine AfterDialogBox(Handle<mainZevUIManager> self);
    static Routine SyncChatDetail(Handle<mainZevUIManager> self);
    static Routine SyncChatFinished(Handle<mainZevUIManager> self);
    void SubscribeLegionRestart(bool on);
    template <class Reply>
    void OpenDonateEvent(void (*ask)(ZevHttpWrapper&, std::function<void(const Ref<Reply>&)>, std::function<void()>),
                         const char* window);
    void EndPlacement();
    void CreatePicker();
    void LoadMainData(Action onFinished);
    void OnMainDataFailed(Action onFinished);
    void ReportEntry();
    void SendActivityList();
    void ChainFollowUp();
    void RunMainBars();
    void ReleaseBlock();
    void PlayFestivalFx();
    void SubscribePlayerInfo(bool on);
    void CountOrWrite(const Handle<ui::Label>& label, int64_t value, const char* color, Action onFinished);

    bool blockRunning = false;

    inline static StaticReset staticReset{&mainZevUIManager::ResetStatics};
};

/// The triggered gifts of the facade (those an operation unlocked since they were last shown).
[[nodiscard]] List<Ref<ZevConditionGiftResp>> ZevGetTrrigerConditionGift();
/// The first cached gift that is not a condition gift, or null.
[[nodiscard]] Ref<ZevConditionGiftResp> ZevGetTomarrowGift();
/// Forgets the triggered gifts (their window opened).
void ZevRemoveHasShowConditionGift();
} // namespace zev
