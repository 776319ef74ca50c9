/*
 * Sends the conquest screens' requests, each built from the call's arguments or the player's own
 * id and passed on through SendConquer. Requests without a fold hand the caller's callback
 * straight to the facade. Where a reply changes cached data, FoldThenAnswer wraps the callback, so
 * the player record, generals or inventory are updated before the caller reads them. The state
 * shared between the calls is the cache behind FacadeState, and a skipped fold does not keep the
 * caller from hearing the reply.
 */
#include "api/nationwar/conquer_api.h"

#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/nation_war_conquest.h"

#include <utility>

namespace zev
{
namespace
{
// The body for requests that need nothing but the player's own id, read from the cache when the
// call is made.
Ref<ServerAccept> OwnConquerAccept(const ZevHttpWrapper& facade)
{
    auto req = MakeRef<ServerAccept>();
    // With no cached player the request still goes out, carrying an empty text instead of an id,
    // so these calls do not need a loaded player.
    req->accStr = facade.ZevPlayerInfo() ? facade.ZevPlayerInfo()->playerId : Text("");
    return req;
}

// Callers spell out both message types, so a lambda or a wrapped fold can convert to the
// std::function parameters; deduction would not see through that conversion. The request and both
// callbacks are moved on and must not be used by the caller afterwards.
template <class ReqT, class RespT>
void SendConquer(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, Ref<ReqT> req,
                 ConquerAnswer<RespT> onFinished, ConquerAction onError)
{
    facade.ZevHttpRequest(request, std::move(req), std::move(onFinished), std::move(onError));
}

// The fold first, then the caller, who hears the reply whatever became of the facade.
template <class RespT, class Fold>
std::function<void(const Ref<RespT>&)> FoldThenAnswer(ZevHttpWrapper& facade, Fold fold,
                                                      ConquerAnswer<RespT> onFinished)
{
    // Fold and callback are moved into the returned function because the reply comes after this
    // call has returned. Nothing captured here may refer to the sender's locals.
    return FoldWhileAlive<RespT>(facade, std::move(fold),
                                 [onFinished = std::move(onFinished)](const Ref<RespT>& reply)
                                 { api::Answer(onFinished, reply); });
}
} // namespace

void ZevZlzySummaryInfo(ZevHttpWrapper& facade, ConquerAnswer<ZevConquerSummaryInfo> onFinished, ConquerAction onError)
{
    SendConquer<ServerAccept, ZevConquerSummaryInfo>(facade, Requests::ReqZlzySummaryInfo, OwnConquerAccept(facade),
                                                     std::move(onFinished), std::move(onError));
}

void ZevZlzyRank(ZevHttpWrapper& facade, ConquerAnswer<ZevRespZlzyRankInfo> onFinished, ConquerAction onError)
{
    SendConquer<ServerAccept, ZevRespZlzyRankInfo>(facade, Requests::ReqZlzyRank, OwnConquerAccept(facade),
                                                   std::move(onFinished), std::move(onError));
}

void ZevZlzyCityBarriers(ZevHttpWrapper& facade, int32_t stateId, int32_t cityId, int32_t difficulty,
                         ConquerAnswer<ZevBarrierInfoResp> onFinished, ConquerAction onError)
{
    // The three numbers share one type, so the compiler cannot catch a swap: the parameters run
    // state, city, difficulty, while the fields below are filled city first.
    auto req = MakeRef<ZevBarrierInfoReq>();
    req->cityID = cityId;
    req->StateID = stateId;
    req->difficulty = difficulty;
    SendConquer<ZevBarrierInfoReq, ZevBarrierInfoResp>(facade, Requests::ReqZlzyCityBarriers, std::move(req),
                                                       std::move(onFinished), std::move(onError));
}

void ZevBuyConquerFightTimes(ZevHttpWrapper& facade, int32_t cost, ConquerAnswer<ZevZlzyFightLimit> onFinished,
                             ConquerAction onError)
{
    // The price is captured by value, since the reply comes later. The reply's content is not
    // read: with 100 gold and a cost of 30 the cache shows 70 when the caller is told.
    auto fold = [cost](ZevHttpWrapper& f, const Ref<ZevZlzyFightLimit>&)
    {
        // Without a cached player there is nothing to charge, and the caller still gets the reply.
        if (FacadeState(f).playerInfo)
            FacadeState(f).playerInfo->gold -= cost;
    };
    SendConquer<ServerAccept, ZevZlzyFightLimit>(facade, Requests::BuyFightTimes, OwnConquerAccept(facade),
                                                 FoldThenAnswer<ZevZlzyFightLimit>(facade, fold, std::move(onFinished)),
                                                 std::move(onError));
}

void ZevStateUpLevel(ZevHttpWrapper& facade, int32_t stateSid, ConquerAnswer<ZevRespStateUpLevel> onFinished,
                     ConquerAction onError)
{
    auto req = MakeRef<ZevReqStateUpLevel>();
    req->stateSid = stateSid;
    SendConquer<ZevReqStateUpLevel, ZevRespStateUpLevel>(facade, Requests::ReqStateUpLevel, std::move(req),
                                                         std::move(onFinished), std::move(onError));
}

void ZevGetStateAward(ZevHttpWrapper& facade, int32_t stateSid, bool isAll,
                      ConquerAnswer<ZevRespStateGetAward> onFinished, ConquerAction onError)
{
    auto req = MakeRef<ZevReqStateGetAward>();
    req->stateSid = stateSid;
    req->isAll = isAll;
    // The amount comes from the reply, not from the request, so one claim and a claim with isAll
    // are folded alike. With zl at 10 and getAwardCount at 7 the cache ends at 17; a refused claim
    // leaves it at 10 even if the reply carries a count.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevRespStateGetAward>& reply)
    {
        if (reply->success && FacadeState(f).playerInfo)
            FacadeState(f).playerInfo->zl += reply->getAwardCount;
    };
    SendConquer<ZevReqStateGetAward, ZevRespStateGetAward>(
        facade, Requests::ReqGetStateAward, std::move(req),
        FoldThenAnswer<ZevRespStateGetAward>(facade, fold, std::move(onFinished)), std::move(onError));
}

void ZevStatePassAwardInfo(ZevHttpWrapper& facade, int32_t stateSid,
                           ConquerAnswer<ZevRespStatePassAwardInfo> onFinished, ConquerAction onError)
{
    auto req = MakeRef<ZevReqStatePassAwardInfo>();
    req->stateSid = stateSid;
    SendConquer<ZevReqStatePassAwardInfo, ZevRespStatePassAwardInfo>(
        facade, Requests::ReqStatePassAwardInfo, std::move(req), std::move(onFinished), std::move(onError));
}

// Nothing is folded here, because the caller applies the reply's rewards; a fold added here would
// apply them a second time. The parameters run state, difficulty, city, unlike
// ZevZlzyCityBarriers, where the city comes before the difficulty.
void ZevGetStatePassAward(ZevHttpWrapper& facade, int32_t stateSid, int32_t difficulty, int32_t citySid,
                          ConquerAnswer<ZevRespGetStatePassAward> onFinished, ConquerAction onError)
{
    auto req = MakeRef<ZevReqGetStatePassAward>();
    req->stateSid = stateSid;
    req->difficulty = difficulty;
    req->citySid = citySid;
    SendConquer<ZevReqGetStatePassAward, ZevRespGetStatePassAward>(
        facade, Requests::ReqGetStatePassAward, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevZlzyStateShow(ZevHttpWrapper& facade, int32_t stateSid, ConquerAnswer<ZevRespZlzyStateShow> onFinished,
                      ConquerAction onError)
{
    auto req = MakeRef<ZevReqZlzyStateShow>();
    req->stateSid = stateSid;
    SendConquer<ZevReqZlzyStateShow, ZevRespZlzyStateShow>(facade, Requests::ReqZlzyStateShow, std::move(req),
                                                           std::move(onFinished), std::move(onError));
}

// The answer has the same type as that of ZevAppointedManager, so one handler can serve both the
// bulk and the single appointment.
void ZevOneKeyAppointOrRemove(ZevHttpWrapper& facade, bool isAppoint, int32_t stateId,
                              ConquerAnswer<ZevRespAppointedManager> onFinished, ConquerAction onError)
{
    auto req = MakeRef<ZevQuickAppointReq>();
    req->isAppoint = isAppoint;
    req->stateId = stateId;
    SendConquer<ZevQuickAppointReq, ZevRespAppointedManager>(facade, Requests::OneKeyAppointOrRemove, std::move(req),
                                                             std::move(onFinished), std::move(onError));
}

void ZevAppointedManager(ZevHttpWrapper& facade, int32_t stateSid, int32_t citySid, const Text& wujiangName,
                         ConquerAnswer<ZevRespAppointedManager> onFinished, ConquerAction onError)
{
    // The name is sent as given, empty included, since an empty name is a valid request here.
    auto req = MakeRef<ZevReqAppointedManager>();
    req->stateSid = stateSid;
    req->citySid = citySid;
    req->wujiangName = wujiangName;
    SendConquer<ZevReqAppointedManager, ZevRespAppointedManager>(facade, Requests::AppointedManager, std::move(req),
                                                                 std::move(onFinished), std::move(onError));
}

void ZevWuJiangUpTitle(ZevHttpWrapper& facade, const Text& wujiangName, ConquerAnswer<ZevRespWujiangUpTitle> onFinished,
                       ConquerAction onError)
{
    auto req = MakeRef<ZevReqWujiangUpTitle>();
    req->wujiangName = wujiangName;
    // The name is copied into the fold: the parameter is a reference that may be gone by the time
    // the reply arrives.
    auto fold = [wujiangName](ZevHttpWrapper& f, const Ref<ZevRespWujiangUpTitle>& reply)
    {
        // Both conditions must hold before any general is touched. Leaving early skips only the
        // fold; the caller still hears the refusal.
        if (!reply->success || !reply->wujiangTeamInfo)
            return;
        // The list of generals goes in before the details are looked at, so a reply without a
        // detail list still updates the generals.
        ZevUpdateWuJiangs(f, reply->wujiangs);
        if (reply->wujiangdetial.IsNull())
            return;
        // Only the first detail bearing the requested name is folded. Null entries and details of
        // other generals are passed over, and no match leaves the details as they were.
        for (const Ref<ZevWuJiang>& detail : reply->wujiangdetial)
            if (detail && detail->name == wujiangName)
            {
                ZevupdateWuJiang(f, detail);
                return;
            }
    };
    SendConquer<ZevReqWujiangUpTitle, ZevRespWujiangUpTitle>(
        facade, Requests::ReqWuJiangUpTitle, std::move(req),
        FoldThenAnswer<ZevRespWujiangUpTitle>(facade, fold, std::move(onFinished)), std::move(onError));
}

void ZevStartSilverLookFor(ZevHttpWrapper& facade, ConquerAnswer<ZevSilverLookFor> onFinished, ConquerAction onError)
{
    // The player record sits directly in this reply, while the speed-up below carries it one level
    // deeper, inside silverLookFor.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevSilverLookFor>& reply)
    { FoldPlayer(FacadeState(f), reply->playerInfo); };
    SendConquer<ServerAccept, ZevSilverLookFor>(facade, Requests::ZlzyLingDiLookForBegin, OwnConquerAccept(facade),
                                                FoldThenAnswer<ZevSilverLookFor>(facade, fold, std::move(onFinished)),
                                                std::move(onError));
}

void ZevZlzyLingDiSpeed(ZevHttpWrapper& facade, int32_t hour, Ref<ZevSpendMat> spendMat,
                        ConquerAnswer<ZevRespUpToSilverLookFor> onFinished, ConquerAction onError)
{
    auto req = MakeRef<ZevReqUpToSilverLookFor>();
    req->hour = hour;
    // The request takes over this Ref without copying the record, so a caller that keeps its own
    // Ref shares the object being sent.
    req->spendMat = std::move(spendMat);
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevRespUpToSilverLookFor>& reply)
    {
        // The player record is used only when gold was spent: a reply with gold 20 folds it, one
        // with gold 0 leaves the cached player alone even if it carries a record.
        if (reply->gold > 0 && reply->silverLookFor)
            FoldPlayer(FacadeState(f), reply->silverLookFor->playerInfo);
        // Checked apart from the gold, so a speed-up paid with an item alone still updates the
        // inventory.
        if (reply->item)
            ZevUpdatePackageItem(f, reply->item);
    };
    SendConquer<ZevReqUpToSilverLookFor, ZevRespUpToSilverLookFor>(
        facade, Requests::ZlzyLingDiSpeed, std::move(req),
        FoldThenAnswer<ZevRespUpToSilverLookFor>(facade, fold, std::move(onFinished)), std::move(onError));
}

void ZevZlzyRandomEvent(ZevHttpWrapper& facade, ConquerAnswer<ZevRespRandomEventItem> onFinished, ConquerAction onError)
{
    // The event reply goes to the caller with no cache change; rewards for events are folded by
    // the calls in conquest_escort_api.cpp.
    SendConquer<ServerAccept, ZevRespRandomEventItem>(facade, Requests::ZlzyRandomEvent, OwnConquerAccept(facade),
                                                      std::move(onFinished), std::move(onError));
}
} // namespace zev
