/*
 * Sends the country war's map, battle, event and task requests and updates the facade's caches
 * from the replies that carry player, general or item data. Replies with nothing to cache go
 * through PassThrough or SilentPassThrough; the others go through Send with a fold, which updates
 * the cache first and answers the caller second, so a callback that reads the facade sees the new
 * values. The formation and city refreshes also use the InRefresh flag on the caller's record to
 * hold back repeats. CountryWarFightRewards sends nothing and only reads the item cache those
 * folds update.
 */
#include "api/nationwar/nation_war_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/nation_war_map.h"
#include "protocol/requests/nation_war_task.h"

#include <string>
#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::PassThrough;
using mode_request::Send;

namespace
{
// Wraps the caller's callback in a fold that ignores the facade and only answers, so these replies
// change no cached state here.
template <class ReqT, class RespT>
void SilentPassThrough(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, Ref<ReqT> req,
                       WarReply<RespT> onFinished, WarError onError)
{
    // The callback is moved into the lambda, because the fold must own it after this function has
    // returned.
    std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<RespT>& reply) { Answer(onFinished, reply); };
    Send<ReqT, RespT>(facade, request, std::move(req), std::move(fold), std::move(onError));
}

// Stores a single item stack in the item cache. A reply that brought no item leaves the cache as
// it was.
void FoldStack(ZevHttpWrapper& f, const Ref<ZevPackageItemInfo>& item)
{
    if (item)
        FacadeState(f).wuJCache->ZevUpdatePackageItem(item);
}

// The four task rewards fold the same parts: player, generals, items.
template <class RespT>
void TaskReward(ZevHttpWrapper& facade, const RequestDescriptor<ServerAccept, RespT>& request, const Text& id,
                WarReply<RespT> onFinished, WarError onError)
{
    // All four rewards send their id in accStr, whether it is a task id or a box id. The server
    // can tell them apart only by the descriptor, so a new reward needs its own.
    auto req = MakeRef<ServerAccept>();
    req->accStr = id;
    Send<ServerAccept, RespT>(facade, request, std::move(req), FoldRewardsThenAnswer<RespT>(std::move(onFinished)),
                              std::move(onError));
}

// Shared by the city battle and the person event battle, which send different request types but
// get the same reply type. A change to this fold affects both.
template <class ReqT>
void BattleEnd(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, CountryWarBattleEndResp>& request, Ref<ReqT> req,
               WarReply<CountryWarBattleEndResp> onFinished, WarError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<CountryWarBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<CountryWarBattleEndResp>& reply)
    {
        // A null reply skips the fold but still goes on to Answer, so the cache step must not
        // dereference it.
        if (reply)
            FoldStack(f, reply->packageItemInfo);
        // Runs after the fold, so that a callback that looks up the item finds the updated stack.
        Answer(onFinished, reply);
    };
    Send<ReqT, CountryWarBattleEndResp>(facade, request, std::move(req), std::move(fold), std::move(onError));
}
} // namespace

void SyncRefreshCountryWarFormation(ZevHttpWrapper& facade, const Ref<CountryWarFormation>& formation,
                                    WarReply<CountryWarFormation> onFinished, WarError onError)
{
    // A null record or one already being refreshed ends the call quietly: no request goes out and
    // neither callback runs. Callers must not wait for an answer from such a call.
    if (!formation || formation->InRefresh)
        return;
    // Raised before the request is handed over, so a second call for the same record is turned
    // away even while the first is still unanswered. The flag belongs to the record, so other
    // formations can refresh meanwhile.
    formation->InRefresh = true;
    auto req = MakeRef<CountryWarRefreshFormationReq>();
    // The name comes from the inner formation. Without one the request still goes out, with
    // formationName left at its default.
    if (formation->formation)
        req->formationName = formation->formation->name;
    SilentPassThrough<CountryWarRefreshFormationReq, CountryWarFormation>(
        facade, Requests::CountryWarRefreshFormation, std::move(req), std::move(onFinished), std::move(onError));
}

void SyncRefreshCountryWarCity(ZevHttpWrapper& facade, const Ref<CountryWarCity>& city,
                               WarReply<CountryWarCity> onFinished, WarError onError)
{
    // The same guard as for formations, kept per city: a repeat for a marked city is dropped
    // without a callback, while another city goes through.
    if (!city || city->InRefresh)
        return;
    city->InRefresh = true;
    auto req = MakeRef<CountryWarRefreshCityReq>();
    req->cityId = city->cityId;
    SilentPassThrough<CountryWarRefreshCityReq, CountryWarCity>(facade, Requests::CountryWarRefreshCity, std::move(req),
                                                                std::move(onFinished), std::move(onError));
}

// Has no record to mark, so unlike the formation and city refreshes it holds back no repeats: two
// calls hand over two requests. A caller that polls must space the calls itself.
void SyncRefreshCountryWarWorldEvent(ZevHttpWrapper& facade, WarReply<CountryWarRefreshWorldEventResp> onFinished,
                                     WarError onError)
{
    SilentPassThrough<ServerAccept, CountryWarRefreshWorldEventResp>(facade, Requests::CountryWarRefreshWorldEvent,
                                                                     MakeRef<ServerAccept>(), std::move(onFinished),
                                                                     std::move(onError));
}

// The request is an empty ServerAccept, and there is no InRefresh guard here either.
void SyncRefreshCountryWarPersonEvent(ZevHttpWrapper& facade, WarReply<CountryWarPersonEvent> onFinished,
                                      WarError onError)
{
    SilentPassThrough<ServerAccept, CountryWarPersonEvent>(facade, Requests::CountryWarRefreshPersonEvent,
                                                           MakeRef<ServerAccept>(), std::move(onFinished),
                                                           std::move(onError));
}

void CountryWarRefresh(ZevHttpWrapper& facade, WarReply<CountryWarRefreshResp> onFinished, WarError onError)
{
    SilentPassThrough<ServerAccept, CountryWarRefreshResp>(facade, Requests::CountryWarRefresh, MakeRef<ServerAccept>(),
                                                           std::move(onFinished), std::move(onError));
}

void InitCountryWar(ZevHttpWrapper& facade, WarReply<InitCountryWarResp> onFinished, WarError onError)
{
    PassThrough<ServerAccept, InitCountryWarResp>(facade, Requests::InitCountryWar, MakeRef<ServerAccept>(),
                                                  std::move(onFinished), std::move(onError));
}

// The caller chooses which fields of the shared city request to fill; ZevCountryWarMove fills the
// same type for a different descriptor.
void CountryWarDetailInfo(ZevHttpWrapper& facade, Ref<CountryWarCityReq> req, WarReply<CountryWarCityDetail> onFinished,
                          WarError onError)
{
    PassThrough<CountryWarCityReq, CountryWarCityDetail>(facade, Requests::CountryWarCityDetail, std::move(req),
                                                         std::move(onFinished), std::move(onError));
}

// Takes the same request type as CountryWarStrike, but its reply goes straight to the caller and
// no item is folded.
void CountryWarStartBattle(ZevHttpWrapper& facade, Ref<CountryWarAttackReq> req,
                           WarReply<CountryWarStartBattleResp> onFinished, WarError onError)
{
    PassThrough<CountryWarAttackReq, CountryWarStartBattleResp>(facade, Requests::CountryWarStartBattle, std::move(req),
                                                                std::move(onFinished), std::move(onError));
}

void CountryWarStrike(ZevHttpWrapper& facade, Ref<CountryWarAttackReq> req, WarReply<CountryWarAttackResp> onFinished,
                      WarError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<CountryWarAttackResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<CountryWarAttackResp>& reply)
    {
        // The item sits one level deeper than in a battle end reply, so both the reply and its
        // battleInfo are checked before the stack is read.
        if (reply && reply->battleInfo)
            FoldStack(f, reply->battleInfo->packageItemInfo);
        Answer(onFinished, reply);
    };
    Send<CountryWarAttackReq, CountryWarAttackResp>(facade, Requests::CountryWarAttack, std::move(req), std::move(fold),
                                                    std::move(onError));
}

void CountryWarBattleEnd(ZevHttpWrapper& facade, Ref<CountryWarBattleEndReq> req,
                         WarReply<CountryWarBattleEndResp> onFinished, WarError onError)
{
    BattleEnd(facade, Requests::CountryWarBattleEnd, std::move(req), std::move(onFinished), std::move(onError));
}

void ExecuteCountryWarPersonEvent(ZevHttpWrapper& facade, Ref<CountryWarStartPersonEventReq> req,
                                  WarReply<CountryWarStartPersonEventResp> onFinished, WarError onError)
{
    PassThrough<CountryWarStartPersonEventReq, CountryWarStartPersonEventResp>(
        facade, Requests::CountryWarStartPersonEvent, std::move(req), std::move(onFinished), std::move(onError));
}

// Goes through the same fold as CountryWarBattleEnd, so an item won in the event's battle reaches
// the cache in the same way.
void CountryWarPersonEventBattleEnd(ZevHttpWrapper& facade, Ref<CountryWarPersonEventEndReq> req,
                                    WarReply<CountryWarBattleEndResp> onFinished, WarError onError)
{
    BattleEnd(facade, Requests::CountryWarPersonEventEnd, std::move(req), std::move(onFinished), std::move(onError));
}

void CountryWarRankInfo(ZevHttpWrapper& facade, Ref<CountryWarRankReq> req, WarReply<CountryWarRankResp> onFinished,
                        WarError onError)
{
    PassThrough<CountryWarRankReq, CountryWarRankResp>(facade, Requests::CountryWarRank, std::move(req),
                                                       std::move(onFinished), std::move(onError));
}

// Folds the player record alone. If the reply ever gains items or generals, they need their own
// fold step before the Answer.
void CountryWarFastRevive(ZevHttpWrapper& facade, Ref<CountryWarFastReviveReq> req,
                          WarReply<CountryWarFastReviveResp> onFinished, WarError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<CountryWarFastReviveResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<CountryWarFastReviveResp>& reply)
    {
        if (reply)
            FoldPlayer(FacadeState(f), reply->playerInfo);
        Answer(onFinished, reply);
    };
    Send<CountryWarFastReviveReq, CountryWarFastReviveResp>(facade, Requests::CountryWarFastRevive, std::move(req),
                                                            std::move(fold), std::move(onError));
}

void CountryWarOpenFightBox(ZevHttpWrapper& facade, WarReply<CountryWarOpenFightBoxResp> onFinished, WarError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<CountryWarOpenFightBoxResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<CountryWarOpenFightBoxResp>& reply)
    {
        // Player, generals and items are all folded before the answer, so the callback never sees
        // only part of the box's contents in the caches. A null reply folds nothing.
        if (reply)
        {
            FoldPlayer(FacadeState(f), reply->playerInfo);
            FoldGenerals(FacadeState(f), reply->wuJiangs);
            FoldItems(FacadeState(f), reply->packageItemInfos);
        }
        Answer(onFinished, reply);
    };
    Send<ServerAccept, CountryWarOpenFightBoxResp>(facade, Requests::CountryWarOpenFightBox, MakeRef<ServerAccept>(),
                                                   std::move(fold), std::move(onError));
}

void CountryWarFightRecords(ZevHttpWrapper& facade, WarReply<CountryWarFightRecordResp> onFinished, WarError onError)
{
    PassThrough<ServerAccept, CountryWarFightRecordResp>(
        facade, Requests::CountryWarFightRecord, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevInitContryDailyTaskInfo(ZevHttpWrapper& facade, WarReply<ZevInitCountryDailyTask> onFinished)
{
    auto req = MakeRef<ServerAccept>();
    // The id is read from the cached player record at the time of the call, so that record must
    // exist before the daily tasks are asked for.
    req->accStr = FacadeState(facade).playerInfo->playerId;
    // The null stands for the error callback, which this function does not offer. A caller cannot
    // learn of a failure through its arguments.
    PassThrough<ServerAccept, ZevInitCountryDailyTask>(facade, Requests::InitCWDailyTask, std::move(req),
                                                       std::move(onFinished), nullptr);
}

void ZevContryDailyTaskReward(ZevHttpWrapper& facade, const Text& taskId, WarReply<CountryDailyTaskResp> onFinished,
                              WarError onError)
{
    TaskReward(facade, Requests::GetCWDailyTaskReward, taskId, std::move(onFinished), std::move(onError));
}

// Sends a box id where the task reward sends a task id, yet both fill the same accStr field.
void ZevCountryDailyVitalityBoxreWard(ZevHttpWrapper& facade, const Text& boxId,
                                      WarReply<ZevCountryDailyTaskVitalityRewardResp> onFinished, WarError onError)
{
    TaskReward(facade, Requests::GetCWDailyBoxReward, boxId, std::move(onFinished), std::move(onError));
}

void ZevInitContryTaskInfo(ZevHttpWrapper& facade, int32_t countryID,
                           WarReply<ZevInitCountryTaskVitalityBox> onFinished)
{
    auto req = MakeRef<ServerAccept>();
    // The country number travels as decimal text because ServerAccept carries a string: 2 is sent
    // as "2".
    req->accStr = Text(std::to_string(countryID));
    PassThrough<ServerAccept, ZevInitCountryTaskVitalityBox>(facade, Requests::InitCountryTask, std::move(req),
                                                             std::move(onFinished), nullptr);
}

void ZevCountryTaskBoxReward(ZevHttpWrapper& facade, const Text& boxId, WarReply<ZevCountryTaskRewardResp> onFinished,
                             WarError onError)
{
    // The descriptor and the callback must agree on the reply type, so pairing this callback with
    // the personal reward's descriptor does not compile. The request type gives no such
    // protection, being ServerAccept in both.
    TaskReward(facade, Requests::GetCountryTaskReward, boxId, std::move(onFinished), std::move(onError));
}

void ZevSingleTaskBoxReward(ZevHttpWrapper& facade, const Text& boxId, WarReply<ZevSingleTaskRewardResp> onFinished,
                            WarError onError)
{
    TaskReward(facade, Requests::GetCountryTaskPersonalReward, boxId, std::move(onFinished), std::move(onError));
}

// Lists which of the given boxes the player holds, in the order of boxIds. An id with no cached
// stack or a count of 0 or less is left out, and a repeated id gives a repeated entry. With 3 of
// "a" and none of "b", the ids a, b, a give two entries, each "a" with count 3.
List<Ref<ZevRewardItem>> CountryWarFightRewards(const ZevHttpWrapper& facade, const List<Text>& boxIds)
{
    auto held = List<Ref<ZevRewardItem>>::New();
    // A null id list gives an empty list made by New(), so callers can iterate over the result
    // without a null check.
    if (boxIds.IsNull())
        return held;
    for (const Text& id : boxIds)
    {
        const Ref<ZevPackageItemInfo> stack = FacadeState(facade).wuJCache->ZevFindPackageItem(id);
        if (!stack || stack->count <= 0)
            continue;
        // A new item is made instead of handing out the cached stack, so setting a count in the
        // result leaves the cache alone. Its itemName holds the item id, not a display text.
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = stack->itemId;
        item->count = stack->count;
        held.Add(item);
    }
    return held;
}
} // namespace zev
