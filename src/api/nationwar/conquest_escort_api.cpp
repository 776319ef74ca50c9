/*
 * Sends the conquest battle, look-for, random event and HuBao requests, and writes their replies
 * into the facade's caches before answering the caller. Reward replies share one fold through
 * ConquestReward, the others bring their own, and ZevGetConquerLookForResp passes its reply
 * through. The HuBao calls work on one shared huBaoCache, filled by ZevLoadHuBao and changed by
 * later replies. The getters at the end read that cache without sending anything, and those that
 * look inside its resp need it to be set first.
 */
#include "api/nationwar/conquest_escort_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/common.h"
#include "protocol/requests/nation_war_conquest.h"
#include "protocol/requests/nation_war_escort.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::PassThrough;
using mode_request::Send;

namespace
{
// Reads the cached player without a check, so the player record must be present before any call
// that uses this.
Ref<ServerAccept> OwnRoleId(const ZevHttpWrapper& facade)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = FacadeState(facade).playerInfo->playerId;
    return req;
}

// The visits and the random events fold player, generals and items.
template <class ReqT, class RespT>
void ConquestReward(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, Ref<ReqT> req,
                    ConquestReply<RespT> onFinished, ConquestError onError)
{
    // The caller's callback is wrapped, not run alongside, so the rewards are in the caches by the
    // time it hears the reply.
    Send<ReqT, RespT>(facade, request, std::move(req), FoldRewardsThenAnswer<RespT>(std::move(onFinished)),
                      std::move(onError));
}
} // namespace

void ZevDoConquerBattleEnd(ZevHttpWrapper& facade, bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                           int32_t alivePlayerCnt, const List<Ref<KillWuJiangItem>>& killItems, int32_t duaration,
                           ConquestReply<ZevBattleEndResp> onFinished, ConquestError onError)
{
    auto req = MakeRef<ZevReqConquerBattleEnd>();
    req->stateId = stateId;
    req->citySid = citySid;
    req->barrierSid = barrierSid;
    req->isWin = isWin;
    // The count of surviving players travels under a different name in the request.
    req->actionPlayerCount = alivePlayerCnt;
    // A null list is replaced by a new empty one, so a battle without kills is sent as an empty
    // list, not as null.
    req->killWuJiangs = killItems.IsNull() ? List<Ref<KillWuJiangItem>>::New() : killItems;
    req->duration = duaration;
    // The facade comes in as a parameter when the reply arrives, so the closure holds the callback
    // and no reference to the facade.
    std::function<void(ZevHttpWrapper&, const Ref<ZevRespConquerBattleEnd>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevRespConquerBattleEnd>& reply)
    {
        // The useful data sits one level down. A null reply and a reply without battleEndResp are
        // treated alike: nothing is folded and the caller gets a null Ref, which it must be ready
        // for.
        const Ref<ZevBattleEndRespExt> end = reply ? reply->battleEndResp : nullptr;
        if (!end)
        {
            Answer(onFinished, Ref<ZevBattleEndResp>());
            return;
        }
        // All the folds come before the answer, so a caller that reads generals, items or
        // formation in its callback sees the state after the battle.
        FoldDetails(FacadeState(f), end->wuJiangDetails);
        FoldGenerals(FacadeState(f), end->infos);
        FoldItems(FacadeState(f), end->packageItems);
        FoldFormation(FacadeState(f), end->formation);
        // The inner result may be missing although the rest was folded. Kills are then skipped and
        // the caller hears null, so null does not prove that the caches stayed the same.
        if (end->resp)
            FoldKills(FacadeState(f), end->resp->wuJiangs);
        Answer(onFinished, end->resp);
    };
    Send<ZevReqConquerBattleEnd, ZevRespConquerBattleEnd>(facade, Requests::ReqZlzyBattleEnd, std::move(req),
                                                          std::move(fold), std::move(onError));
}

void ZevGetConquerConfigInfo(ZevHttpWrapper& facade, ConquestReply<ZevConquerConfigInfo> onFinish)
{
    // Once a config is cached, the callback runs before this function returns and no request is
    // sent. Callers must not count on the answer coming later. Until the first reply is stored,
    // each further call sends its own request.
    if (const Ref<ZevConquerConfigInfo>& cached = FacadeState(facade).conquerCache->conquerConfigInfo)
    {
        Answer(onFinish, cached);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevConquerConfigInfo>&)> fold =
        [onFinish = std::move(onFinish)](ZevHttpWrapper& f, const Ref<ZevConquerConfigInfo>& reply)
    {
        // A null reply is not cached and not reported, so the caller hears nothing and the next
        // call asks again.
        if (!reply)
            return;
        // Stored before the answer, so a callback that asks for the config again is served from
        // the cache.
        FacadeState(f).conquerCache->conquerConfigInfo = reply;
        Answer(onFinish, reply);
    };
    // There is no error callback to pass on: this function gives its caller no word of a failed
    // request.
    Send<ServerAccept, ZevConquerConfigInfo>(facade, Requests::ReqZlzyConfig, OwnRoleId(facade), std::move(fold), nullptr);
}

void ZevGetZlzyAttribute(ZevHttpWrapper& facade, ConquestReply<ZevZlzyAttribute> onFinished)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevZlzyAttribute>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevZlzyAttribute>& reply)
    {
        // Nothing is cached, so each call asks the server. As with the config, a null reply ends
        // here without an answer.
        if (reply)
            Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevZlzyAttribute>(facade, Requests::ReqZlzyAttribute, OwnRoleId(facade), std::move(fold), nullptr);
}

void ZevConquerGoldLookFor(ZevHttpWrapper& facade, ConquestReply<ZevrespTianziLookFor> onFinished,
                           ConquestError onError)
{
    ConquestReward<ServerAccept, ZevrespTianziLookFor>(facade, Requests::ZlzyTianZiLookFor, OwnRoleId(facade),
                                                       std::move(onFinished), std::move(onError));
}

void ZevGetSilverLookForReward(ZevHttpWrapper& facade, ConquestReply<ZevRespLingDiLookForReward> onFinished,
                               ConquestError onError)
{
    // Closes the look-for that ZevStartSilverLookFor begins. That call folds only the player
    // record, while this reply goes through the full reward fold.
    ConquestReward<ServerAccept, ZevRespLingDiLookForReward>(facade, Requests::ZlzyLingDiLookForEnd, OwnRoleId(facade),
                                                             std::move(onFinished), std::move(onError));
}

void ZevGetRandomEventQuestionReward(ZevHttpWrapper& facade, int32_t posID, int32_t questionID, int32_t type,
                                     int32_t answerID, ConquestReply<ZevRespRandomEventQuestion> onFinished,
                                     ConquestError onError)
{
    // Four numbers of one type follow each other, so a swapped argument compiles. The parameters
    // put questionID before type, while ZevGetRandomEventReward takes type right after posID.
    auto req = MakeRef<ZevReqRandomEventQuestion>();
    req->posID = posID;
    req->type = type;
    req->questionID = questionID;
    req->answerID = answerID;
    ConquestReward<ZevReqRandomEventQuestion, ZevRespRandomEventQuestion>(
        facade, Requests::ZlzyRandomEventtQuestion, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevGetConquerLookForResp(ZevHttpWrapper& facade, ConquestReply<ZevInitConquerLookFor> onFinished,
                              ConquestError onError)
{
    // The request is sent without the player's id being filled in, unlike the other ServerAccept
    // calls here, so this one does not need a cached player.
    PassThrough<ServerAccept, ZevInitConquerLookFor>(facade, Requests::ZlzyPatrolAreaConfig, MakeRef<ServerAccept>(),
                                                     std::move(onFinished), std::move(onError));
}

void ZevGetRandomEventReward(ZevHttpWrapper& facade, int32_t posID, int32_t type,
                             ConquestReply<ZevRespRandomEventReward> onFinished, ConquestError onError)
{
    auto req = MakeRef<ZevReqRandomEventReward>();
    req->posID = posID;
    req->type = type;
    ConquestReward<ZevReqRandomEventReward, ZevRespRandomEventReward>(
        facade, Requests::ZlzyRandomEventtRewards, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLoadHuBao(ZevHttpWrapper& facade, ConquestReply<ZevHuBaoResp> onFinished, ConquestError onError)
{
    auto req = MakeRef<ZevHuBaoReq>();
    req->playerId = FacadeState(facade).playerInfo->playerId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevHuBaoResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHuBaoResp>& reply)
    {
        // A null reply leaves the cache as it was. The caller is then handed the cached record,
        // not the reply, and so may get data from an earlier load.
        if (reply)
            FacadeState(f).huBaoCache->ZevUpdateHuBaoResp(reply);
        Answer(onFinished, FacadeState(f).huBaoCache->resp);
    };
    Send<ZevHuBaoReq, ZevHuBaoResp>(facade, Requests::LoadHuBaoResp, std::move(req), std::move(fold),
                                    std::move(onError));
}

// The caller builds the request and gives up its Ref. The callback takes a bool but is only ever
// called with true.
void ZevStartHuSong(ZevHttpWrapper& facade, Ref<ZevStartHuSongReq> req, std::function<void(bool)> onFinished,
                    ConquestError onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevEndHuSongResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevEndHuSongResp>& reply)
    {
        // A refusal or a null reply ends here: neither callback is called from this fold, so a
        // screen that waits for an answer gets none.
        if (!reply || !reply->success)
            return;
        // The item is optional; a success without one still answers true and leaves the cached
        // slots alone.
        if (reply->item)
            FacadeState(f).huBaoCache->ZevUpdateHuBaoItem(reply->item);
        Answer(onFinished, true);
    };
    Send<ZevStartHuSongReq, ZevEndHuSongResp>(facade, Requests::StartHuSong, std::move(req), std::move(fold),
                                              std::move(onError));
}

void ZevGetHuBaoReward(ZevHttpWrapper& facade, int32_t pos, ConquestReply<ZevHuBaoRewardResp> onFinished,
                       ConquestError onError)
{
    auto req = MakeRef<ZevHuBaoRewardReq>();
    req->pos = pos;
    std::function<void(ZevHttpWrapper&, const Ref<ZevHuBaoRewardResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHuBaoRewardResp>& reply)
    {
        // The slot, the player and the package item are folded separately, so a reply that lacks
        // the slot or the package item still applies the rest. A null reply skips them all but is
        // still passed to the caller.
        if (reply)
        {
            if (reply->item)
                FacadeState(f).huBaoCache->ZevUpdateHuBaoItem(reply->item);
            FoldPlayer(FacadeState(f), reply->playerInfo);
            if (reply->packageItem)
                FacadeState(f).wuJCache->ZevUpdatePackageItem(reply->packageItem);
        }
        Answer(onFinished, reply);
    };
    Send<ZevHuBaoRewardReq, ZevHuBaoRewardResp>(facade, Requests::GetHuBaoReward, std::move(req), std::move(fold),
                                                std::move(onError));
}

void ZevHuBaoSearch(ZevHttpWrapper& facade, const Text& playerId, ConquestReply<ZevHuBaoSearchResp> onFinished,
                    ConquestError onError)
{
    auto req = MakeRef<ZevHuBaoSearchReq>();
    req->playerId = playerId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevHuBaoSearchResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHuBaoSearchResp>& reply)
    {
        if (reply)
        {
            // Only the search price is replaced; the rest of the cached record stays. This writes
            // into the existing resp, so one must already be there when a search reply arrives.
            FacadeState(f).huBaoCache->resp->searchMoney = reply->searchMoney;
            FoldPlayer(FacadeState(f), reply->playerInfo);
        }
        Answer(onFinished, reply);
    };
    Send<ZevHuBaoSearchReq, ZevHuBaoSearchResp>(facade, Requests::HuBaoSearch, std::move(req), std::move(fold),
                                                std::move(onError));
}

void ZevHuBaoBattleEnd(ZevHttpWrapper& facade, const Text& playerId, bool isWin,
                       ConquestReply<ZevHuBaoBattleEndResp> onFinished, ConquestError onError)
{
    auto req = MakeRef<ZevHuBaoBattleEndReq>();
    req->playerId = playerId;
    req->isWin = isWin;
    std::function<void(ZevHttpWrapper&, const Ref<ZevHuBaoBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHuBaoBattleEndResp>& reply)
    {
        if (reply)
        {
            // The player, items and HuBao record are in place before FoldMainCurrent runs, and
            // that step is skipped with the rest when the reply is null. The caller is answered
            // either way.
            FoldPlayer(FacadeState(f), reply->playerInfo);
            FoldItems(FacadeState(f), reply->items);
            if (reply->resp)
                FacadeState(f).huBaoCache->ZevUpdateHuBaoResp(reply->resp);
            FoldMainCurrent(FacadeState(f));
        }
        Answer(onFinished, reply);
    };
    Send<ZevHuBaoBattleEndReq, ZevHuBaoBattleEndResp>(facade, Requests::HuBaoBattleEnd, std::move(req), std::move(fold),
                                                      std::move(onError));
}

void ZevGetRobRecords(ZevHttpWrapper& facade, int32_t count, ConquestReply<ZevRobRecordResp> onFinished,
                      ConquestError onError)
{
    auto req = MakeRef<ZevRobRecordReq>();
    req->count = count;
    std::function<void(ZevHttpWrapper&, const Ref<ZevRobRecordResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevRobRecordResp>& reply)
    {
        // Runs for a null reply too, unlike in ZevHuBaoBattleEnd, since this step takes nothing
        // from the reply.
        FoldMainCurrent(FacadeState(f));
        Answer(onFinished, reply);
    };
    Send<ZevRobRecordReq, ZevRobRecordResp>(facade, Requests::GetRobRecords, std::move(req), std::move(fold),
                                            std::move(onError));
}

// Returns a reference to the cache's own Ref, so what it shows changes when the cache is given
// another record. Copy the Ref to hold on to the present one.
const Ref<ZevHuBaoResp>& ZevGetHuBaoResp(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).huBaoCache->resp;
}

// Also a reference into the cache, not a copy: a loop over it must not trigger a call that changes
// the list.
const List<Ref<ZevHuSongItem>>& ZevGetHuSongItems(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).huBaoCache->huSongItems;
}

Ref<ZevFormation> ZevHuBaoFormation(const ZevHttpWrapper& facade)
{
    // Looks inside the cached record without a check, so resp must be set; the formation itself
    // may be null and is returned as it is.
    return FacadeState(facade).huBaoCache->resp->formation;
}

// Tells whether a general's name stands in the formation of any slot whose status is not 0. A
// cache without a slot list gives false.
bool ZevHuBaoWuJiangExist(const ZevHttpWrapper& facade, const Text& wuJiangName)
{
    const List<Ref<ZevHuBaoItem>>& slots = FacadeState(facade).huBaoCache->resp->items;
    if (slots.IsNull())
        return false;
    for (const Ref<ZevHuBaoItem>& slot : slots)
    {
        // Slots with status 0 do not count even if they still hold a formation: a name found only
        // there gives false. The null checks come before the inner loop because it walks the list
        // directly.
        if (!slot || slot->status == 0 || !slot->formation || slot->formation->wuJiangs.IsNull())
            continue;
        for (const Text& name : slot->formation->wuJiangs)
            if (name == wuJiangName)
                return true;
    }
    return false;
}

List<Text> ZevGetHubaoItemsWiseskillIds(const ZevHttpWrapper& facade)
{
    // A new list on each call, so the caller may change it without touching the cache; with no
    // slots it comes back empty, not null.
    auto ids = List<Text>::New();
    const List<Ref<ZevHuBaoItem>>& slots = FacadeState(facade).huBaoCache->resp->items;
    if (slots.IsNull())
        return ids;
    // Status is not looked at here, so slots with status 0 contribute too, unlike in
    // ZevHuBaoWuJiangExist. Repeats are kept in slot order: slots holding a, b and then b give a,
    // b, b.
    for (const Ref<ZevHuBaoItem>& slot : slots)
        if (slot && slot->formation && !slot->formation->wiseSkillIds.IsNull())
            for (const Text& id : slot->formation->wiseSkillIds)
                ids.Add(id);
    return ids;
}
} // namespace zev
