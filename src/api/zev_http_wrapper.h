#pragma once

#include "api/api_hooks.h"
#include "api/request_core.h"
#include "core/singleton.h"
#include "engine/base/variant.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/requests.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace zev
{
class FacadeWuJiangSource;
class WuJiangStateSource;
struct CaoChuanJieJianInitResp;
struct DaYanSanJunInitResp;
struct ExclusiveForgeResp;
struct GradeFightDicInfo;
struct InitDescendant;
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
struct ZevCheckOrderResp;
struct ZevCheckRewardResp;
struct ZevConditionGiftResp;
struct ZevFreePowerResp;
struct ZevFriendRecord;
struct ZevGuoGuanInitInfo;
struct ZevInitTaskVitalityBox;
struct ZevInitWiseSkillResp;
struct ZevLimitBossResp;
struct ZevLoadTimeResp;
struct ZevLookForInitResp;
struct ZevMainPBResponse;
struct ZevPackageItemInfo;
struct ZevPackagePlayerItems;
struct ZevPackageResp;
struct ZevPackageSellItems;
struct ZevRewardWuJiangInitResp;
struct ZevSysNotice;
struct ZevTherionBossHintInfo;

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

/// The server API facade: the one way from windows, services and scripts to the game server. One request of
/// the facade is in flight at a time; the others wait frame by frame behind the busy collider. Every reply
/// envelope's side data is folded into the caches before the operation's handler runs. The facade holds the
/// player state and its own per-player fields, the main sync that fills them, the logout reset, and the
/// clock that counts their countdowns down. A singleton component on "httpWrapper"; main thread only.
class ZevHttpWrapper final : public SingletonBehaviour<ZevHttpWrapper>, public FacadePlayerFields, private EnvelopeSink
{
public:
    using Action = std::function<void()>;

    static constexpr int64_t reconvertime = 360000;    ///< milliseconds for one power point
    static constexpr int64_t robrecovertime = 1800000; ///< milliseconds for one rob-power point
    static constexpr float maxCheckWaitTime = 120;     ///< seconds

    ZevHttpWrapper();
    ~ZevHttpWrapper() override;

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

    void AfterAwake() override;
    void OnDestroy() override;
    /// Binds SetReqTag to the transport's end-of-request hook.
    void RegisterHooks();
    /// Replaces the transport (tests script the server through it).
    void SetTransport(std::unique_ptr<RequestTransport> transport);

    // The request queue.
    template <class ReqT, class RespT>
    void ZevHttpRequest(const Text& url, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished,
                        Action onError, bool er, bool dr, bool showLoading, bool retry)
    {
        Enqueue(MakeApiRequest<ReqT, RespT>(url, std::move(req), std::move(onFinished), std::move(onError), er, dr,
                                            showLoading, retry));
    }
    template <class ReqT, class RespT>
    void RefreshSilentRequest(const Text& url, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished,
                              Action errorAction)
    {
        ZevHttpRequest<ReqT, RespT>(url, std::move(req), std::move(onFinished), std::move(errorAction), true, true,
                                    false, false);
    }
    /// A battle changes the main data: the next load asks the server; the battle level sends the request.
    template <class T> void ZevStartLevel(const Text& url, Ref<T> request)
    {
        state.isInited = false;
        if (ApiHooks::StartLevel)
            ApiHooks::StartLevel(url, std::move(request));
    }
    void ZevShowError(const Text& errorCode, Action onError, bool showHide);
    /// The end-of-request hook: frees the guard once the request that holds it has ended.
    void SetReqTag();
    /// Message 2 (session expired): the guard is free.
    void ZevonReConnect(const Variant& obj);
    /// The logout reset: requests still waiting for their turn are dropped with their busy collider.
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
    /// One pass of the clock (its loop runs one a frame); true when the next pass is to run at once.
    bool RefreshTimePass();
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

    // Inventory (inventory_api.cpp).
    [[nodiscard]] Ref<ZevPackageItemInfo> ZevGetPackageItem(const Text& itemId) const;
    [[nodiscard]] int32_t ZevGetPackageItemNum(const Text& itemId) const;
    [[nodiscard]] static Ref<ZevPackageItemInfo> ZevtransSoulToPackageItem(const Ref<WuJiangBase>& wuJiang);
    [[nodiscard]] static Ref<ZevPackageItemInfo> ZevtransJianglingToPackageItem(const Ref<WuJiangBase>& wuJiang);
    void ZevlistPackageItems(std::function<void(const Ref<ZevPackagePlayerItems>&)> onFinished, Action onError);
    void ZevuseItem(const Text& itemId, bool isBatchUse, std::function<void(const Ref<ZevPackageResp>&)> onFinished,
                    Action onError, int32_t useCount = 1, const Text& rewardName = Text());
    void ZevsellItem(const Text& itemId, int32_t count, std::function<void(bool)> onFinished, Action onError);
    void ZevsellItems(Ref<ZevPackageSellItems> req, std::function<void(bool)> onFinished, Action onError);
    [[nodiscard]] List<Text> GetAllWuJiangNames() const;

    // The exclusive forge and the strategist skills, from the cache or the server (forge_api.cpp).
    void ZevSendExclusiveForgeReq(std::function<void(const Ref<ExclusiveForgeResp>&)> onFinished);
    void ZevCheckWiseSkillResp(std::function<void(const Ref<ZevInitWiseSkillResp>&)> onFinished);

    // Red dots: side-effect free reads of the caches (hint_checks.cpp).
    [[nodiscard]] bool ZevHasPVP() const;
    [[nodiscard]] bool ZevHasWangZhe() const;
    [[nodiscard]] bool ZevHasZhaoXiang() const;
    [[nodiscard]] bool ZevHasLookFor() const;
    [[nodiscard]] bool ZevHasHuoDong() const;
    [[nodiscard]] bool ZevHasJiangCe() const;
    [[nodiscard]] bool ZevHasBox() const;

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

    // EnvelopeSink
    void MergeTaskContents(const List<Ref<ZevTaskContent>>& contents) override;
    void ClearTaskContents() override;
    void SetCountryTaskHint(bool isDailyTaskHit, int32_t countryTaskStatus) override;
    void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>& gifts) override;
    void SetTeamFightSum(float sum) override;

    std::unique_ptr<RequestTransport> transport;
    std::unique_ptr<FacadeWuJiangSource> wuJiangSource; ///< also the general cache's sort key
    std::shared_ptr<Pending> holder;                    ///< the request in flight that holds the guard
    int32_t waiting = 0;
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

private:
    static Routine DoGuideStepFinished(ZevHttpWrapper* self, Ref<ZevGuideListPB> list);
};
} // namespace zev
