// The main sync "syncMainInfo", its cached answer, the logout reset and the two smaller syncs.
#include "api/destiny_hooks.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/pay_hooks.h"
#include "api/script_host_hooks.h"
#include "api/sdk_bridge_hooks.h"
#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/state/cache_merge.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/startup.h"

#include <optional>
#include <unordered_map>

namespace zev
{
namespace
{
// Copies into the existing object instead of replacing it, so references held elsewhere see the
// new values. If either side is null, the cached record stays as it was.
template <class T> void CopyIntoCached(const Ref<T>& cached, const Ref<T>& given)
{
    if (cached && given)
        cached->CopyFrom(given);
}
// Indexes the cached generals by name, holding a reference to each so that they outlive the
// clearing of the cache. Null and nameless entries are skipped, and of two with the same name the
// first is kept.
std::unordered_map<Text, Ref<WuJiangBase>> HeldGenerals(const PlayerState& state)
{
    std::unordered_map<Text, Ref<WuJiangBase>> held;
    for (const Ref<WuJiangBase>& general : *state.wuJCache->wuJiangs)
        if (general && !general->name.IsNull())
            held.emplace(general->name, general);
    return held;
}

// The refilled cache's records are copied into the objects the windows hold, which take their places.
void GiveHeldGeneralsBack(PlayerState& state, std::unordered_map<Text, Ref<WuJiangBase>>& held)
{
    if (held.empty())
        return;
    for (Ref<WuJiangBase>& general : *state.wuJCache->wuJiangs)
    {
        // A null entry takes the end iterator, so it is skipped without reading its name.
        const auto it = general ? held.find(general->name) : held.end();
        if (it == held.end() || it->second == general)
            continue;
        // If a window holds A for "liubei" and the refill made B, A receives B's values here, and
        // then the list and the index both point to A.
        detail::CopyRecord(*it->second, general);
        // The index is redirected only when it points to the record being replaced. This must
        // precede the assignment to general, which is a reference into the list and would no
        // longer name the new record.
        if (Ref<WuJiangBase>* indexed = state.wuJCache->wuJiangDict.Find(general->name); indexed && *indexed == general)
            *indexed = it->second;
        general = it->second;
        // Each held object is given back once; a second record with the same name keeps its own
        // object.
        held.erase(it);
    }
}
} // namespace

void ZevHttpWrapper::ZevDoLoadMain(std::function<void(const Ref<ZevMainPBResponse>&)> onFinished, Action onError)
{
    // Once a sync has been applied, the answer is built from the live caches and the callback runs
    // before this method returns. No request is sent until ZevClear resets the flag.
    if (state.isInited)
    {
        auto answer = MakeRef<ZevMainPBResponse>();
        answer->playerInfo = state.playerInfo;
        answer->formation = state.wuJCache->formation;
        if (onFinished)
            onFinished(answer);
        return;
    }
    auto req = MakeRef<ZevMainPBReq>();
    req->channel = SdkBridgeHooks::Channel();
    req->sub_channel = SdkBridgeHooks::SubChannel();
    req->plat = SdkBridgeHooks::Plat();
    req->udid = SdkBridgeHooks::Udid();
    req->languagekey = Text(LocalPrefs::GetString("LocalLanguage"));
    req->area = SdkBridgeHooks::Position();
    // NullReply::Fold lets a null reply reach ApplyMainData, which logs it and returns null, so
    // onFinished must accept a null answer. The state is folded before the caller hears of it.
    std::function<void(const Ref<ZevMainPBRespExt>&)> handler = FoldWhileAlive<ZevMainPBRespExt>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevMainPBRespExt>& reply)
        {
            Ref<ZevMainPBResponse> answer = w.ApplyMainData(reply);
            if (onFinished)
                onFinished(answer);
        },
        NullReply::Fold);
    ZevHttpRequest<ZevMainPBReq, ZevMainPBRespExt>(Requests::SyncMainInfo, req, std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevLoadMain(std::function<void(const Ref<ZevMainPBResponse>&)> onFinished, Action onError)
{
    // The callback can come after the facade is gone, so it asks the handle first; onFinished runs
    // in either case.
    Handle<ZevHttpWrapper> self(*this);
    ZevDoLoadMain(
        [self, onFinished = std::move(onFinished)](const Ref<ZevMainPBResponse>& answer)
        {
            if (ZevHttpWrapper* wrapper = self.Get())
            {
                // Set here, after the sync has been applied, because ApplyMainData calls ZevClear,
                // which lowers both flags and stops the order loop. After a server sync the loop
                // therefore starts again; after a cached answer the flag is still up and no second
                // loop starts.
                FacadeSession(*wrapper).isEnteredGame = true;
                if (!FacadeSession(*wrapper).isStartCheckOrder)
                {
                    FacadeSession(*wrapper).isStartCheckOrder = true;
                    wrapper->StartRoutine("CheckOrderLoop", CheckOrderLoop(self));
                }
            }
            if (onFinished)
                onFinished(answer);
        },
        std::move(onError));
}

// Serves logout and also the start of each applied main sync, so anything reset here is lost on a
// repeated sync of the same player unless ApplyMainData restores it.
void ZevHttpWrapper::ZevClear()
{
    isStartCheckOrder = false;
    isEnteredGame = false;
    StopRoutine("RefreshTime");
    StopRoutine("CheckOrderLoop");
    holder.reset();
    state.ZevClear(); // isInited too
    // Here and below, new lists are assigned instead of emptying the old ones, so whoever still
    // holds an old list keeps its contents.
    guoGuanFormation = List<Text>::New();
    if (wiseSkillResp)
    {
        wiseSkillResp->wiseSkills = decltype(wiseSkillResp->wiseSkills)::New();
        wiseSkillResp->wiseSkillDatas = decltype(wiseSkillResp->wiseSkillDatas)::New(); // the next call loads anew
    }
    friends = List<Ref<ZevFriendRecord>>::New();
    gradeFightDicInfos = List<Ref<GradeFightDicInfo>>::New();
    conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
    trrigerConditions = List<Ref<ZevConditionGiftResp>>::New();
    allConditionTradeDic.clear();
    DestinyHooks::ClearDestiny();
    ScriptHostHooks::RemoveAllLuaAction();
}

// Parks the facade's per-player fields under the leaving player's id and brings back those of the
// entering one. Going from A to B and back to A restores A's fields; an id not seen before starts
// from defaults.
void ZevHttpWrapper::SwitchPlayerFields(const Text& id)
{
    const bool known = !id.IsNullOrEmpty();
    // The same player again: the fields are already in place and must not be parked.
    if (known && fieldsHavePlayer && id == fieldsPlayerId)
        return;
    KeptFields leaving;
    // The cast narrows the move to the per-player base, leaving the rest of the facade alone.
    leaving.fields = std::move(static_cast<FacadePlayerFields&>(*this));
    // The values move into a new record because the object in the state stays where it is and is
    // refilled.
    leaving.playerInfo = MakeRef<zev::ZevPlayerInfo>(std::move(*state.playerInfo));
    leaving.sysInfo = state.sysInfo;
    leaving.conquerConfigInfo = std::exchange(state.conquerCache->conquerConfigInfo, nullptr);
    // A moved-from object has unspecified contents, so defaults are assigned explicitly.
    static_cast<FacadePlayerFields&>(*this) = FacadePlayerFields();
    *state.playerInfo = zev::ZevPlayerInfo(); // the cached record keeps its identity
    // Replaced by a new object, unlike the player record, because the parked fields keep the old
    // one by reference.
    state.sysInfo = MakeRef<zev::ZevSysInfo>();
    // Fields gathered while no player was known have no id to be kept under and are dropped.
    if (fieldsHavePlayer)
        keptFields[fieldsPlayerId] = std::move(leaving);

    if (const auto it = known ? keptFields.find(id) : keptFields.end(); it != keptFields.end())
    {
        static_cast<FacadePlayerFields&>(*this) = std::move(it->second.fields);
        *state.playerInfo = std::move(*it->second.playerInfo);
        state.sysInfo = it->second.sysInfo;
        state.conquerCache->conquerConfigInfo = it->second.conquerConfigInfo;
        // The entry has been moved from. A player's fields live either in the facade or in
        // keptFields, not in both.
        keptFields.erase(it);
    }
    fieldsPlayerId = id;
    fieldsHavePlayer = known;
}

// Applies a main sync in a fixed order: save what must survive, clear, switch the player fields,
// load the caches, restore, then take the facade's own records. A null reply returns before
// anything is touched, so the earlier state stands.
Ref<ZevMainPBResponse> ZevHttpWrapper::ApplyMainData(const Ref<ZevMainPBRespExt>& reply)
{
    if (!reply)
    {
        LogError("ZevHttpWrapper: syncMainInfo answered without its message");
        return nullptr;
    }
    const ZevMainPBRespExt& r = *reply;
    ScriptHostHooks::GetLuaMainMsgData(r.luaPbInfo);
    StopRoutine("RefreshTime");
    const Text playerId = r.resp && r.resp->playerInfo ? r.resp->playerInfo->playerId : Text();
    // Must be read before ZevClear resets the state. A reply without a player id never counts as
    // the same player.
    const bool samePlayer = !playerId.IsNullOrEmpty() && playerId == state.currentPlayerId();
    // Windows hold generals through a sync of the same player: the refilled cache takes their objects back.
    std::unordered_map<Text, Ref<WuJiangBase>> held;
    if (samePlayer)
        held = HeldGenerals(state);
    std::optional<List<Ref<ZevTaskContent>>> arrivingTasks;
    // Taken out before the clearing and added after the load, so the tasks end up with the
    // entering player.
    if (!samePlayer)
        arrivingTasks = TakeArrivingTasks(); // the leaving player keeps the list it had
    ZevClear();
    // Precedes the load, so that the reply is written over the entering player's fields and not
    // the leaving one's.
    SwitchPlayerFields(playerId);
    state.LoadMainData(reply); // the caches, with their own per-player keeping
    if (arrivingTasks)
        state.taskCache->ZevAddTaskContents(*arrivingTasks);
    GiveHeldGeneralsBack(state, held);
    TakeMainDataRecords(r);

    auto answer = MakeRef<ZevMainPBResponse>();
    answer->playerInfo = state.playerInfo;
    answer->formation = state.wuJCache->formation;
    // Raised only after the caches are filled, since from here on ZevDoLoadMain answers from them.
    state.isInited = true;
    reStart = false;
    OppConditionSelected = true;
    FightConditionSelected = true;
    // Started last, when the countdown values it is to work with have been taken from the reply.
    StartRoutine("RefreshTime", RefreshTime(this));
    return answer;
}

// The facade's own records of the main data, its countdowns and the payment settings it hands on.
void ZevHttpWrapper::TakeMainDataRecords(const ZevMainPBRespExt& r)
{
    CopyIntoCached(lookForInit, r.lookForInit);
    CopyIntoCached(freePowerInit, r.freePowerResp);
    refreshTime = static_cast<int64_t>(r.refreshTime);
    CopyIntoCached(dailyTaskBoxCache, r.boxInfo);

    // A null list becomes an empty one, so readers need no null test.
    gradeFightDicInfos = r.gradeFightDicInfos.IsNull() ? List<Ref<GradeFightDicInfo>>::New() : r.gradeFightDicInfos;
    ZevShowGoalTask = r.showGoalTask;
    ZevShowGiftCode = r.showGiftCode;
    conditionGiftRespsCache =
        r.conditionGiftResps.IsNull() ? List<Ref<ZevConditionGiftResp>>::New() : r.conditionGiftResps;
    info = nullptr;
    // An empty list in the reply leaves the earlier activities in place; the same holds for
    // newActivities.
    if (r.weekActivities.Count() > 0)
        weekActivities = r.weekActivities;
    if (r.newActivities.Count() > 0)
        newActivities = r.newActivities;
    ZevShowMainHuoDong = r.showMainHuoDong;
    ZevShowMainWuJiang = r.showMainWuJiang;
    ZevShowMainWuJiangType = r.showMainWuJiangType;
    ZevShowMainWuJiangName = r.showMainWuJiangName;
    ZevSecretStoreMoneyId = r.secretStoreMoneyId;
    ZevSecretStoreMoneyIcon = r.secretStoreMoneyIcon;
    secretStoreStartTime = r.secretStoreStartTime;
    secretStoreEndTime = r.secretStoreEndTime;
    // The player state takes the three pass-reward ids (an absent one keeps its value).
    showBuyGift = r.showBuyGift;
    serverTime = r.serverTime;
    ZevShowFBCommunity = !r.isTest;
    ZevJiaNianHuaHint = true;
    ZevGoalTaskHint = true;
    activityPveTitle = r.activityPveTitle;
    ZevNewYearFxsName = r.fxsName;
    ZevBaZhenTuFirst = r.isBaZhenTuDailyFirst;
    ZevGongGaoDailyFirst = r.isGongGaoDailyFirst;
    ZevHasActivityJump = r.hasActivityJump;
    showBlackDownLimitLevel = r.resp ? r.resp->backDownShowLimitLevel : 0;
    RegTime = r.regTime;
    therionBossHintInfo = r.therionBossHintInfo;
    ZevIsOpenDescendent = r.isOpenDescendant;
    if (r.limitBossResp)
        limitBossResp->CopyFrom(r.limitBossResp);

    // Regeneration countdowns restart only for a resource that is not full.
    const zev::ZevPlayerInfo& player = *state.playerInfo;
    // With power 40 of 50 the countdown starts at reconvertime; with 50 of 50 it is left
    // untouched. The values come from the state, so LoadMainData must have run before.
    if (player.power < player.maxPower)
        nextPowerTime = reconvertime;
    const ZevHuBaoResp& escort = *state.huBaoCache->resp;
    if (escort.robPower < escort.maxRobPower)
        nextRobPowerTime = robrecovertime;
    // Unlike the two above, this interval comes from the player's record.
    if (player.skillNum < player.maxSkillNum)
        nextSkillNumTime = player.skillNumRecoverTime;

    PayHooks::SetIosPayItemInfo(r.submitTypeInfos);
    // The hook is called only when the value really changes.
    if (PayHooks::IsPlatformSubmit() != r.isMSPay)
        PayHooks::SetPlatformSubmit(r.isMSPay);
    PayHooks::SetPayType(r.payType);
    ChatType = r.chatType;
    SnowmanHint = r.snowmanInitResp;
    CaoChuanJieJianHint = r.caoChuanJieJianInitResp;
    DaYanSanJunHint = r.daYanSanJunInitResp;
}

void ZevHttpWrapper::ZevUpdateCache(std::function<void(const Ref<UpdataCacheResp>&)> onFinished, Action onError)
{
    // The caches are updated first and the caller is told second, so onFinished already sees the
    // new values. The fold reads the reply without a null test, so NullReply::Fold may not be used
    // here unless one is added.
    std::function<void(const Ref<UpdataCacheResp>&)> handler = FoldWhileAlive<UpdataCacheResp>(
        *this,
        [](ZevHttpWrapper& w, const Ref<UpdataCacheResp>& reply)
        {
            FacadeState(w).alwaysAttackCache->ZevUpdateAlwaysAttackInfo(reply->alwaysAttackInfo);
            FacadeState(w).tongTianCache->ZevUpdateTongTianInfo(reply->tongTianInfo);
        },
        [onFinished = std::move(onFinished)](const Ref<UpdataCacheResp>& reply)
        {
            if (onFinished)
                onFinished(reply);
        });
    ZevHttpRequest<ServerAccept, UpdataCacheResp>(Requests::UpdataCache, MakeRef<ServerAccept>(), std::move(handler),
                                                  std::move(onError));
}

void ZevHttpWrapper::ZevsyncSysInfo(Ref<ServerAccept> req, std::function<void(const Ref<ZevSysNotice>&)> onFinished,
                                    Action onError)
{
    std::function<void(const Ref<ZevSysNoticeEx>&)> handler = FoldWhileAlive<ZevSysNoticeEx>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSysNoticeEx>& reply)
        {
            // After logout the reply belongs to nobody.
            if (!FacadeSession(w).isEnteredGame)
                return;
            // An unsuccessful reply changes neither time nor player, but its notice is still
            // handed on.
            if (reply->success)
            {
                if (reply->time)
                    w.ZevUpdateTimeInfo(*reply->time);
                // Copied into the cached record, which keeps its identity for those who hold it.
                if (reply->playerInfo)
                    FacadeState(w).playerInfo->CopyFrom(reply->playerInfo);
            }
            if (onFinished)
                onFinished(reply->notice);
        });
    // A null request is allowed and goes out as an empty message.
    if (!req)
        req = MakeRef<ServerAccept>();
    ZevHttpRequest<ServerAccept, ZevSysNoticeEx>(Requests::SyncSysInfo, std::move(req), std::move(handler),
                                                 std::move(onError));
}
} // namespace zev
