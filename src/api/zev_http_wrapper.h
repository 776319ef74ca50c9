#pragma once

#include "api/level_start_hooks.h"
#include "api/request_core.h"
#include "core/singleton.h"
#include "engine/base/variant.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/requests.h"
#include "protocol/request_descriptor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zev
{
class FacadeWuJiangSource;
class WuJiangStateSource;
struct CaoChuanJieJianInitResp;
struct DaYanSanJunInitResp;
struct ExclusiveForgeResp;
struct GradeFightDicInfo;
struct InitDescendant;
struct KillWuJiangItem;
struct SnowmanInitResp;
struct UpdataCacheResp;
struct UserLoginResponse;
struct ZevCorvaleLoginRequest;
struct ZevGenLoginReq;
struct ZevGuideListPB;
struct ZevHobbinLoginRequest;
struct ZevJOVLoginReq;
struct ZevLindupLoginReq;
struct WuJiangBase;
struct ZevBattleEndResp;
struct ZevBuySilverResp;
struct ZevRewardGoalTaskLimitTimeBuy;
using GoalTaskLimitTimeBuyResp = ZevRewardGoalTaskLimitTimeBuy;
struct ZevCheckOrderResp;
struct ZevCheckRewardResp;
struct ZevConditionGiftResp;
struct ZevDaGuanDetail;
struct ZevDaGuanIndex;
struct ZevDropGuideResp;
struct ZevFreePowerResp;
struct ZevFriendRecord;
struct ZevGetPassChapterRewardResp;
struct ZevGuoGuanInitInfo;
struct ZevInitPVEResp;
struct ZevInitTaskVitalityBox;
struct ZevInitWiseSkillResp;
struct ZevLegionResearchResp;
struct ZevLimitBossResp;
struct ZevLoadTimeResp;
struct ZevLookForInitResp;
struct ZevMainPBResponse;
struct ZevPackageItemInfo;
struct ZevPackagePlayerItems;
struct ZevPackageResp;
struct ZevPackageSellItems;
struct ZevPveChapterRewardResp;
struct ZevRewardWuJiangInitResp;
struct ZevSysNotice;
struct ZevTherionBossHintInfo;
// Developing generals (generals_api.cpp ... formation_api.cpp).
class GameObject;
struct FightSoulItem;
struct FormationWuJiangEx;
template <class T> struct FormationResp;
struct ExclusiveWeapon;
struct ExclusiveWeaponsAttributeResp;
struct ForgeMaterialItemInfo;
struct QuenchingMaterialItem;
struct QuenchingReq;
struct TavernItem;
struct TavernRefreshResp;
struct UpdatelHorsesResp;
struct WiseSkillPassiveInfo;
struct WuJiangDetailAddAttribute;
struct WuJiangInheritResp;
struct WuJiangTalentLevelUpResp;
struct ZevActivateWiseSkillResp;
struct ZevAdvanceConsume;
struct ZevAdvanceWiseSkillResp;
struct ZevAutoEatFightSoulExpResp;
struct ZevBaGuaLevelUpResp;
struct ZevBaGuaYinYangInitResp;
struct ZevBookTechIntensifyResp;
struct ZevBookTechResearchResp;
struct ZevBookTechResearchResult;
struct ZevBuyTavernCountResp;
struct ZevEquipAutoLevelupResp;
struct ZevFormation;
struct ZevHorseTalentCustomGetResp;
struct ZevHorseTalentRefreshResp;
struct ZevHorseTalentRefreshSureResp;
struct ZevHuntHorseInitResp;
struct ZevHuntHorseResp;
struct ZevHuntSoulGiftResp;
struct ZevHuntSoulInitResp;
struct ZevHuntSoulResp;
struct ZevInitHorseResp;
struct ZevIntensifyWiseSkillResp;
struct ZevLimitWuJiangResp;
struct ZevLockWuJiangResp;
struct ZevLookForGiftResp;
struct ZevLookForResp;
struct ZevRewardLimitWuJiangResp;
struct ZevRewardTavernResp;
struct ZevStartLimitWuJiangResp;
struct ZevTavernInviteResp;
struct ZevUpgradeWuJiangKillResp;
struct ZevWiseSkill;
struct ZevWiseSkillData;
struct ZevWuJiang;
struct ZevWuJiangInitResp;
struct ZevWujiangTeamInfoResp;
struct ZevYaoShuiItem;
struct ZevXiaoGuan;

/// Index of the weekly activity switches.
enum class ZevEWeekActivities : int32_t
{
    Roulette = 0,
    LimitWuJiang = 1,
    BuyPower = 2,
    XianRen = 3,
    HengSao = 4,
    PVE = 5,
    LegionBoss = 6,
    PVEDoubleSoul = 7,
    JuBaoPen = 8,
    Dice = 9,
    PVE_Hard = 10,
    PVE_Hell = 11,
    ACTIVITY_PVE = 12,
    Snowman = 13,
    CaoChuanJieJian = 14,
    DaYanSanJun = 15,
};

/// The facade's own fields that belong to one player: the logout reset keeps most of them, so they are kept
/// per player id (another account never sees them) beside the player state's caches.
struct FacadePlayerFields
{
    FacadePlayerFields();

    Ref<ZevLookForInitResp> lookForInit;
    int64_t refreshTime = 0; ///< milliseconds until the daily refresh
    Ref<ZevFreePowerResp> freePowerInit;
    int64_t nextPowerTime = 0;    ///< milliseconds
    int64_t nextRobPowerTime = 0; ///< milliseconds
    int64_t nextSkillNumTime = 0; ///< seconds
    Ref<ZevLimitBossResp> limitBossResp;
    Ref<ZevRewardWuJiangInitResp> rewardWuJiangInit;
    Ref<ZevInitWiseSkillResp> wiseSkillResp;
    List<bool> weekActivities = List<bool>::New();
    List<bool> newActivities = List<bool>::New();
    List<Ref<ZevFriendRecord>> friends = List<Ref<ZevFriendRecord>>::New();
    Ref<ZevInitTaskVitalityBox> dailyTaskBoxCache;
    List<Ref<GradeFightDicInfo>> gradeFightDicInfos = List<Ref<GradeFightDicInfo>>::New();
    std::map<int32_t, bool> allConditionTradeDic;
    List<Ref<ZevConditionGiftResp>> conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
    List<Ref<ZevConditionGiftResp>> trrigerConditions = List<Ref<ZevConditionGiftResp>>::New();
    Ref<ZevTherionBossHintInfo> therionBossHintInfo;
    Ref<InitDescendant> initDescendant;
    bool ZevShowGoalTask = false;
    bool ZevShowGiftCode = false;
    bool ZevShowMainHuoDong = false;
    bool ZevShowMainWuJiang = false;
    int32_t ZevShowMainWuJiangType = 0;
    Text ZevShowMainWuJiangName;
    Text ZevSecretStoreMoneyId;
    Text ZevSecretStoreMoneyIcon;
    bool ZevIsOpenDescendent = false;
    bool ZevShowFBCommunity = false;
    int64_t secretStoreStartTime = 0;
    int64_t secretStoreEndTime = 0;
    bool showBuyGift = false;
    int64_t serverTime = 0; ///< read and written through ZevServerTime
    int32_t showBlackDownLimitLevel = 0;
    bool ZevJiaNianHuaHint = false;
    bool ZevGoalTaskHint = false;
    List<Text> ZevNewYearFxsName; // null until a main sync
    bool ZevBaZhenTuFirst = false;
    bool ZevGongGaoDailyFirst = false;
    bool ZevHasActivityJump = false;
    bool ZevHasLegion = false;
    bool ZevHasNewDaGuanUnlock = false;
    bool InHostingFight = false;
    bool OppConditionSelected = false;
    bool FightConditionSelected = false;
    bool StopHostingFight = false;
    int32_t HostingFightCount = 0;
    int32_t HostingRefreshCount = 0;
    int32_t HostingHadFightCount = 0;
    int32_t HostingWinCount = 0;
    Text RegTime;
    Text activityPveTitle;
    Ref<SnowmanInitResp> SnowmanHint;
    Ref<CaoChuanJieJianInitResp> CaoChuanJieJianHint;
    Ref<DaYanSanJunInitResp> DaYanSanJunHint;
    int32_t ChatType = 0;
    bool ZevPlayerLevelGiftTrigger = false;
    bool ZevAdvanceGiftTrigger = false;
    bool ZevBuyTenGiftTrigger = false;
    bool ZevHorseLevelGiftTrigger = false;
    bool ZevHuntSoulLevelGiftTrigger = false;
    bool ZevSwornGiftTrigger = false;
    bool ZevEquipBookGiftTrigger = false;
    Ref<ZevGuoGuanInitInfo> info;
    int32_t guoGuanCurrent = 0;
    List<Text> guoGuanFormation = List<Text>::New();
    List<Text> guoGuanWiseSkillIds = List<Text>::New();
    Ref<ZevCheckRewardResp> guoGuanRewardZev;
    float teamFightSum = 0; ///< read and written through ZevTeamFightSum
    bool ZevCountryDailyTaskHit = false;
    int32_t ZevCountryTaskStatus = 0;
};

/// The facade's state of the session: the player state and what the login, the zone choice, the clock and the
/// order check keep. The facade's own operations (src/api) reach it through `FacadeSession` (facade_fields.h);
/// everything else reads it through the facade's readers and changes it through its named operations.
struct FacadeSessionFields
{
    PlayerState state; ///< the caches, the player record, the rule record and isInited

    Text ZevserverDbName;
    Text ZevserverName;
    bool isAnonLogin = false;
    Text user = "";
    bool reStart = false;
    float startTime = 0; ///< real time of the clock's last whole-second tick
    bool isEnteredGame = false;
    bool isStartCheckOrder = false;
    float lastCheckTime = 0;
    float checkWaitTime = 120;
    std::function<void(const Ref<ZevCheckOrderResp>&)> doPaySuccesAction;
    Text orderId = "";
};

/// The server API facade: the one way from windows, services and scripts to the game server. One request of
/// the facade is in flight at a time; the others wait frame by frame behind the busy collider. Every reply
/// envelope's side data is folded into the caches before the operation's handler runs. The facade holds the
/// player state and its own per-player fields, the main sync that fills them, the logout reset, and the
/// clock that counts their countdowns down. A singleton component on "httpWrapper"; main thread only.
class ZevHttpWrapper final : public SingletonBehaviour<ZevHttpWrapper>,
                             private FacadePlayerFields,
                             private FacadeSessionFields,
                             private EnvelopeSink
{
    friend struct FacadeFieldsAccess;

public:
    using Action = std::function<void()>;

    // The per-player fields: code outside src/api reads them here and changes them through the operations below,
    // script_fields_api.h (the script bridge) or, in a test, state_testing.h; the facade's own use facade_fields.h.
    [[nodiscard]] const FacadePlayerFields& PlayerFields() const { return *this; }
    /// The hosted fights: the player stops them; a hosted fight counted while fights are left (one fewer left,
    /// one more done); a hosted win; a refresh spent while some are left.
    void StopHosting() { StopHostingFight = true; }
    void CountHostedFight();
    void CountHostedWin();
    void SpendHostingRefresh();
    /// The zone the player entered: its database name and the name shown for it.
    void SetZone(const Text& dbName, const Text& name)
    {
        ZevserverDbName = dbName;
        ZevserverName = name;
    }
    /// The gate pass's current gate.
    void SetGuoGuanCurrent(int32_t current) { guoGuanCurrent = current; }
    /// One-time cues, cleared once shown.
    void ClearActivityJump() { ZevHasActivityJump = false; }
    void ClearGongGaoDailyFirst() { ZevGongGaoDailyFirst = false; }
    void ClearNewDaGuanUnlock() { ZevHasNewDaGuanUnlock = false; }
    void ClearBaZhenTuFirst() { ZevBaZhenTuFirst = false; }
    /// What the windows learn of the player and the events they show.
    void SetRegTime(const Text& regTime) { RegTime = regTime; }
    void SetHasLegion(bool hasLegion) { ZevHasLegion = hasLegion; }
    void SetJiaNianHuaHint(bool hint) { ZevJiaNianHuaHint = hint; }
    void SetGoalTaskHint(bool hint) { ZevGoalTaskHint = hint; }
    void SetSnowmanHint(Ref<SnowmanInitResp> hint) { SnowmanHint = std::move(hint); }
    void SetCaoChuanJieJianHint(Ref<CaoChuanJieJianInitResp> hint) { CaoChuanJieJianHint = std::move(hint); }
    void SetDaYanSanJunHint(Ref<DaYanSanJunInitResp> hint) { DaYanSanJunHint = std::move(hint); }
    /// A condition gift's trade offered (a trade already known keeps its state), then paid.
    void OfferConditionTrade(int32_t tradeId) { allConditionTradeDic.emplace(tradeId, true); }
    void PayConditionTrade(int32_t tradeId) { allConditionTradeDic[tradeId] = false; }

    static constexpr int64_t reconvertime = 360000;    ///< milliseconds for one power point
    static constexpr int64_t robrecovertime = 1800000; ///< milliseconds for one rob-power point
    static constexpr float maxCheckWaitTime = 120;     ///< seconds

    ZevHttpWrapper();
    ~ZevHttpWrapper() override;

    void AfterAwake() override;
    void OnDestroy() override;
    /// Binds SetReqTag to the transport's end-of-request hook.
    void RegisterHooks();
    /// Replaces the transport (tests script the server through it).
    void SetTransport(std::unique_ptr<RequestTransport> transport);

    // The request queue.
    /// Queues one request of the protocol with its descriptor's flags.
    template <class ReqT, class RespT>
    void ZevHttpRequest(const RequestDescriptor<ReqT, RespT>& request, std::type_identity_t<Ref<ReqT>> req,
                        std::type_identity_t<std::function<void(const Ref<RespT>&)>> onFinished, Action onError)
    {
        Enqueue(MakeApiRequest<ReqT, RespT>(Text(request.name), std::move(req), std::move(onFinished),
                                            std::move(onError), request.flags));
    }
    /// The form for a name that arrives at run time (a script's ranking found in the catalogue, the payment
    /// bridge's order check, which a platform may name outside the catalogue) and for a test's own requests; a
    /// request of the protocol is named by its descriptor.
    template <class ReqT, class RespT>
    void ZevHttpRequest(const Text& url, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished,
                        Action onError, RequestFlags flags = {})
    {
        Enqueue(MakeApiRequest<ReqT, RespT>(url, std::move(req), std::move(onFinished), std::move(onError), flags));
    }
    /// A battle changes the main data: the next load asks the server; the battle level sends the request.
    template <class T> void ZevStartLevel(const Text& url, Ref<T> request)
    {
        MarkMainDataStale();
        LevelStartHooks::StartLevel(url, Variant::Shared(std::move(request)));
    }
    /// The server's main data changed under the caches (a battle starts, the server's state is set anew): the
    /// next main load asks the server instead of answering from the caches.
    void MarkMainDataStale() { state.isInited = false; }
    void ZevShowError(const Text& errorCode, Action onError, bool showHide);
    /// The end-of-request hook: frees the guard once the request that holds it has ended.
    void SetReqTag();
    /// Message 2 (session expired): the guard is free.
    void ZevonReConnect(const Variant& obj);
    /// The logout reset ends the session: requests still waiting for their turn are dropped with their busy
    /// collider, and a reply to a request of the ended session is dropped when it comes, callbacks uncalled.
    void DropWaitingRequests();
    [[nodiscard]] bool isRequiring() const { return holder != nullptr; }
    [[nodiscard]] int32_t waitingRequests() const { return waiting; }

    // Main sync and logout.
    void ZevDoLoadMain(std::function<void(const Ref<ZevMainPBResponse>&)> onFinished, Action onError);
    void ZevLoadMain(std::function<void(const Ref<ZevMainPBResponse>&)> onFinished, Action onError);
    void ZevClear();
    void ZevUpdateCache(std::function<void(const Ref<UpdataCacheResp>&)> onFinished, Action onError);
    void ZevsyncSysInfo(Ref<ServerAccept> req, std::function<void(const Ref<ZevSysNotice>&)> onFinished,
                        Action onError);
    /// The main-sync reply handler (public for the benchmark).
    Ref<ZevMainPBResponse> ApplyMainData(const Ref<ZevMainPBRespExt>& reply);

    // Server clock.
    void ZevLoadTime(Action onFinished);
    void ZevUpdateTimeInfo(const ZevLoadTimeResp& t);
    /// One pass of the clock (its loop runs one in each frame one is due); true when the next pass is to run at once.
    bool RefreshTimePass();
    /// Whether a pass now would count a second off or start a reload.
    [[nodiscard]] bool RefreshTimeDue() const;
    /// Subtracts `d` whole seconds from every countdown (the tick), then closes it.
    void ClockTick(int64_t d);

    // Condition gifts and switches.
    void ZevAddConditonGift(const List<Ref<ZevConditionGiftResp>>& list);
    [[nodiscard]] bool ZevShowWeekActivity(int32_t activityType) const;
    [[nodiscard]] bool ZevShowRouletteActivity() const { return ZevShowWeekActivity(0); }
    [[nodiscard]] bool ZevShowLimitWuJiangActivity() const { return ZevShowWeekActivity(1); }
    [[nodiscard]] bool ZevShowBuyPowerActivity() const { return ZevShowWeekActivity(2); }
    [[nodiscard]] bool ZevShowXianRenActivity() const { return ZevShowWeekActivity(3); }
    [[nodiscard]] bool ZevShowHengSaoActivity() const { return ZevShowWeekActivity(4); }
    [[nodiscard]] bool ZevShowLegionBossActivity() const { return ZevShowWeekActivity(6); }
    [[nodiscard]] bool ZevShowPVEDoubleSoulActivity() const { return ZevShowWeekActivity(7); }
    [[nodiscard]] bool ZevShowJuBaoPenActivity() const { return ZevShowWeekActivity(8); }
    [[nodiscard]] bool ZevShowDiceActivity() const { return ZevShowWeekActivity(9); }
    [[nodiscard]] bool ShowActivityPveActivity() const { return ZevShowWeekActivity(12); }
    [[nodiscard]] bool ZevShowSnowman() const { return ZevShowWeekActivity(13); }
    [[nodiscard]] bool ZevShowCaoChuanJieJian() const { return ZevShowWeekActivity(14); }
    [[nodiscard]] bool ZevShowDaYanSanJun() const { return ZevShowWeekActivity(15); }
    [[nodiscard]] bool ZevShowPVEActivity(int32_t difficulty) const;

    // Accessors.
    /// The player state to read (its caches, records and isInited); it changes only through the operations.
    [[nodiscard]] const PlayerState& State() const { return state; }
    /// The zone the player entered: its database name and the name shown for it.
    [[nodiscard]] const Text& ZevServerDbName() const { return ZevserverDbName; }
    [[nodiscard]] const Text& ZevServerName() const { return ZevserverName; }
    [[nodiscard]] const Ref<zev::ZevPlayerInfo>& ZevPlayerInfo() const { return state.playerInfo; }
    [[nodiscard]] const Ref<zev::ZevSysInfo>& ZevSysInfo() const { return state.sysInfo; }
    /// What the general records' fight power and growth checks read of the facade.
    [[nodiscard]] const WuJiangStateSource& WuJiangSource() const;
    [[nodiscard]] bool isInited() const { return state.isInited; }
    [[nodiscard]] int64_t NextPowerTime() const { return nextPowerTime; }
    [[nodiscard]] int64_t NextRobPowerTime() const { return nextRobPowerTime; }
    [[nodiscard]] int64_t NextSkillNumTime() const { return nextSkillNumTime; }
    [[nodiscard]] int64_t ZevServerTime() const { return serverTime; }
    void SetZevServerTime(int64_t v) { serverTime = v; }
    [[nodiscard]] float ZevTeamFightSum() const { return teamFightSum; }
    void SetZevTeamFightSum(float v) { teamFightSum = v; }
    [[nodiscard]] bool ZevIsAnonLogin() const { return isAnonLogin; }
    void SetZevIsAnonLogin(bool v) { isAnonLogin = v; }
    [[nodiscard]] const Text& ZevUser() const { return user; }
    void SetZevUser(const Text& v) { user = v; }
    /// The main sync after the login put the player into the game; the logout reset takes him out.
    [[nodiscard]] bool IsEnteredGame() const { return isEnteredGame; }

private:
    struct Pending;

    void Enqueue(ApiRequest request);
    static Routine DoHttpRequest(ZevHttpWrapper* self, std::shared_ptr<Pending> pending);
    void OnReply(const std::shared_ptr<Pending>& pending, const Text& httpErr, const detail::AnyReply& envelope);
    void Release(const Pending* owner);
    static Routine RefreshTime(ZevHttpWrapper* self);
    void ReloadWindows();
    /// Moves the leaving player's own fields aside and brings back those of the arriving one.
    void SwitchPlayerFields(const Text& id);
    void TakeMainDataRecords(const ZevMainPBRespExt& reply);

    /// Before the reply being delivered replaces the task list from its envelope, the list as it stood.
    void KeepTasksBeforeEnvelope();
    /// A sync of another player: the envelope's tasks are the arriving player's, not the leaving one's.
    [[nodiscard]] std::optional<List<Ref<ZevTaskContent>>> TakeArrivingTasks();

    // EnvelopeSink
    void MergeTaskContents(const List<Ref<ZevTaskContent>>& contents) override;
    void ClearTaskContents() override;
    void SetCountryTaskHint(bool isDailyTaskHit, int32_t countryTaskStatus) override;
    void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>& gifts) override;
    void SetTeamFightSum(float sum) override;

    std::unique_ptr<RequestTransport> transport;
    std::unique_ptr<FacadeWuJiangSource> wuJiangSource;           ///< also the general cache's sort key
    std::shared_ptr<Pending> holder;                              ///< the request in flight that holds the guard
    std::optional<List<Ref<ZevTaskContent>>> tasksBeforeEnvelope; ///< set while a reply's envelope changed them
    int32_t waiting = 0;
    int64_t session = 0;   ///< raised by each logout reset
    double clockStart = 0; ///< startTime at double precision

    struct KeptFields
    {
        FacadePlayerFields fields;
        Ref<zev::ZevPlayerInfo> playerInfo;
        Ref<zev::ZevSysInfo> sysInfo;
        Ref<ZevConquerConfigInfo> conquerConfigInfo;
    };
    Text fieldsPlayerId;
    bool fieldsHavePlayer = false;
    std::unordered_map<Text, KeptFields> keptFields;

public:
    using SuccessAction = std::function<void(bool)>;
    /// The reward general's state; the generals' operations and lookups are free functions (generals_api.h).
    [[nodiscard]] const Ref<ZevRewardWuJiangInitResp>& ZevGetRewardWuJiangInit() const { return rewardWuJiangInit; }
    /// The weapons' attributes for the detail and inheritance screens (forge_api.cpp): the cached forge state's
    /// weapons when it holds some, else "exclusiveWeapons"; no error callback. A member, as a record of the protocol
    /// bears its name; the rest of the forge is free functions (forge_api.h).
    void ExclusiveWeaponsAttributeResp(std::function<void(const Ref<zev::ExclusiveWeaponsAttributeResp>&)> onFinished);

    /// "optimize" (formation_api.cpp): a member, as a record of the protocol bears its name; the other formation
    /// operations are free functions (formation_api.h).
    void ZevOptimizeFormation(const std::vector<List<Text>>& teams, Action onFinished, Action onError);

    // Scripts' raw requests (scripting/http_adapter.cpp) fold their envelopes into the same caches.
    [[nodiscard]] EnvelopeSink& ZevEnvelopeSink() { return *this; }
    // The campaign's cursors and progress over the campaign cache; its requests and lookups are free functions
    // (campaign_api.h).
    /// Past the queue, but never while the transport replays a failed request (it would drop this one); a member,
    /// as it sends through the request core's transport and session.
    void ZevSatrtLevelForLua(const Text& url, std::vector<uint8_t> bytes);
    [[nodiscard]] int32_t ZevCurrentDaGuanIndex() const;
    void SetZevCurrentDaGuanIndex(int32_t v);
    [[nodiscard]] int32_t ZevCurrentXiaoGuanIndex() const;
    [[nodiscard]] int32_t CurrentLevelId() const { return state.CurrentLevelId(); }
    [[nodiscard]] int32_t ZevNextPassRewardLevelId() const { return state.ZevNextPassRewardLevelId; }
    void SetZevNextPassRewardLevelId(int32_t v) { state.ZevNextPassRewardLevelId = v; }
    [[nodiscard]] int32_t ZevNextHardPassRewardLevelId() const { return state.ZevNextHardPassRewardLevelId; }
    void SetZevNextHardPassRewardLevelId(int32_t v) { state.ZevNextHardPassRewardLevelId = v; }
    [[nodiscard]] int32_t ZevNextHellPassRewardLevelId() const { return state.ZevNextHellPassRewardLevelId; }
    void SetZevNextHellPassRewardLevelId(int32_t v) { state.ZevNextHellPassRewardLevelId = v; }

    // Account logins and guide progress, sent straight to the transport beside the queue (login_api.cpp).
    using LoginFinished = std::function<void(const Ref<UserLoginResponse>&)>;
    void ZevGenLogin(Ref<ZevGenLoginReq> req, LoginFinished onFinished, Action onError);
    void ZevHobbinLogin(Ref<ZevHobbinLoginRequest> req, LoginFinished onFinished, Action onError);
    void ZevJovLogin(Ref<ZevJOVLoginReq> req, LoginFinished onFinished, Action onError);
    void ZevTolveyLogin(Ref<ZevLindupLoginReq> req, LoginFinished onFinished, Action onError);
    void ZevCorvaleLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError);
    void ZevQuessaLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError);
    void ZevMardleLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError);
    void ZevOstrelLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError);
    void ZevCheckGuide(Ref<ZevGuideListPB> list, std::function<void(const Ref<ZevGuideListPB>&)> onFinished,
                       Action onError);
    /// Goes out one frame later at the earliest, once no queued request is in flight; the reply's rewards are
    /// folded into the caches, a failure is dropped.
    void ZevGuideStepFinished(Ref<ZevGuideListPB> list);
    /// Hands a request to the transport at once, beside the queue and its guard.
    void SendDirect(ApiRequest request, detail::AnyCallback onResponse);
    /// Legion research once (mail_chat_api.cpp): a member, as a record of the protocol bears its name. The player,
    /// the spent stack, then the tech's level and value (a new tech type is appended).
    void ZevLegionResearch(int32_t researchType, const Text& techType,
                           std::function<void(const Ref<ZevLegionResearchResp>&)> onFinished, Action onError);

    /// Stores and purchases whose names are those of records (store_api.cpp): members, so that no free function
    /// hides the record. "BuySilver" (1110): the state cached and the cached record put into the reply; player.
    void ZevBuySilver(int32_t count, std::function<void(const Ref<ZevBuySilverResp>&)> onFinished, Action onError);
    /// "RewardGoalTaskLimitTimeBuy " (the name ends in a blank; 1110): player, items, generals, message 134.
    void ZevRewardGoalTaskLimitTimeBuy(const Text& taskId,
                                       std::function<void(const Ref<GoalTaskLimitTimeBuyResp>&)> onFinished,
                                       Action onError);

private:
    static Routine DoGuideStepFinished(ZevHttpWrapper* self, Ref<ZevGuideListPB> list);
};
} // namespace zev
