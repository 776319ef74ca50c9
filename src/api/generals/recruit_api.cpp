// Gaining generals and souls: the look-for draws, the soul and horse hunts, summoning, the limited-time
// general, the tavern and the yin-yang bagua fostering. The initialising operations answer from what the
// main sync holds; each draw's reply is folded into the caches before the caller sees it.

#include "api/generals/recruit_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/generals/generals_api.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/challenge.h"
#include "protocol/requests/recruit.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using BaGuaResult = std::function<void(const Ref<ZevBaGuaLevelUpResp>&)>;

// For requests without input of their own. Each call makes a new object, so two requests under way
// at the same time never share one.
Ref<ServerAccept> EmptyAccept()
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = Text("");
    return req;
}

// The three bagua level-ups share their reply and its fold; the bagua state itself is not kept.
void SendBaGua(ZevHttpWrapper& facade, const RequestDescriptor<ZevBaGuaLevelUpReq, ZevBaGuaLevelUpResp>& request,
               Ref<ZevBaGuaLevelUpReq> req, BaGuaResult onFinished, std::function<void()> onError)
{
    // The handler works on the facade passed in as w instead of capturing a reference, so it
    // touches the facade only when FoldWhileAlive calls it. Items are folded before the answer, so
    // a callback that reads the bag finds the counts after the level-up.
    auto handler = FoldWhileAlive<ZevBaGuaLevelUpResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBaGuaLevelUpResp>& reply)
        {
            FoldItems(FacadeState(w), reply->packageItemsInfo);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), std::move(onError));
}
} // namespace

// Sends nothing: onFinished runs before this function returns, and onError never runs. The caller
// receives the very object the facade holds, not a snapshot, so a later draw changes what it sees.
void InitLookFor(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLookForInitResp>&)> onFinished,
                 std::function<void()> onError)
{
    (void)onError; // answered from the main sync's state
    Answer(onFinished, FacadeFields(facade).lookForInit);
}

void DoLookFor(ZevHttpWrapper& facade, int32_t count, bool isSilver,
               std::function<void(const Ref<ZevLookForResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevLookForReq>();
    req->count = count;
    req->isSilverLookFor = isSilver;
    // The server's reply is a wider envelope than what the caller gets. The handler uses up the
    // player, generals, items and counters, and passes on only the inner resp.
    auto handler = FoldWhileAlive<ZevLookForRespExt>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLookForRespExt>& reply)
        {
            // Copies into the existing object instead of replacing the Ref, so that holders of the
            // one handed out by InitLookFor see the new state too. A reply without initResp leaves
            // the old state as it was.
            if (reply->initResp)
                FacadeFields(w).lookForInit->CopyFrom(reply->initResp);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(FacadeState(w), reply->packageItems);
            // Runs for silver and gold draws alike, since the handler does not look at which kind
            // was asked for.
            FacadeState(w).payCache->ZevUpdateLookForCount(reply->totalGoldLookForCount);
            Answer(onFinished, reply->resp);
        });
    facade.ZevHttpRequest<ZevLookForReq, ZevLookForRespExt>(Requests::DoLookFor, std::move(req), std::move(handler),
                                                            std::move(onError));
}

// Answered at once from the pay cache, like InitLookFor, so the callback may run while the caller
// is still inside this call.
void ZevInitLookForGift(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLookForGiftResp>&)> onFinished,
                        std::function<void()> onError)
{
    (void)onError;
    Answer(onFinished, FacadeState(facade).payCache->lookForGiftResp);
}

void DoHuntSoul(ZevHttpWrapper& facade, int32_t count, std::function<void(const Ref<ZevHuntSoulResp>&)> onFinished,
                std::function<void()> onError)
{
    auto req = MakeRef<ZevHuntSoulReq>();
    req->count = count;
    // The hunt touches three caches: the player record, the fight souls gained, and the pay cache
    // for today's count and the hunt state. All are updated before the answer, so a window that
    // redraws from the caches in its callback does not show figures from before the hunt.
    auto handler = FoldWhileAlive<ZevHuntSoulResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHuntSoulResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).fightSoulCache->ZevUpdateFightSouls(reply->addFightSouls);
            FacadeState(w).payCache->ZevUpdateHuntSoulCount(reply->todayHuntSoulCount);
            // This keeps the state that ZevInitHuntSoulResp answers from, so reopening the hunt
            // needs no new request.
            FacadeState(w).payCache->ZevUpdateHuntSoulResp(reply->resp);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevHuntSoulReq, ZevHuntSoulResp>(Requests::DoHuntSoul, std::move(req), std::move(handler),
                                                           std::move(onError));
}

void DoHuntHorse(ZevHttpWrapper& facade, int32_t count, std::function<void(const Ref<ZevHuntHorseResp>&)> onFinished,
                 std::function<void()> onError)
{
    auto req = MakeRef<ZevHuntHorseReq>();
    req->count = count;
    // Folds less than the soul hunt: only the player record and the hunt state. Whatever else the
    // reply carries is left for the caller to read from it.
    auto handler = FoldWhileAlive<ZevHuntHorseResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHuntHorseResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).payCache->ZevUpdateHuntHorseResp(reply->resp);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevHuntHorseReq, ZevHuntHorseResp>(Requests::DoHuntHorse, std::move(req), std::move(handler),
                                                             std::move(onError));
}

// Has no error callback because no request goes out. The answer is the pay cache's current state,
// as last updated by the main sync or a hunt.
void ZevInitHuntSoulResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevHuntSoulInitResp>&)> onFinished)
{
    Answer(onFinished, FacadeState(facade).payCache->huntSoulInitResp);
}

void ZevInitHuntHorseResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevHuntHorseInitResp>&)> onFinished)
{
    Answer(onFinished, FacadeState(facade).payCache->huntHorseInitResp);
}

void ZevInitSummon(ZevHttpWrapper& facade, std::function<void(const List<Ref<WuJiangBase>>&)> onFinished,
                   std::function<void()> onError)
{
    (void)onError;
    // The list is put together by the same function that callers can use directly, so both ways
    // give the same generals.
    Answer(onFinished, ZevGetSummonWuJiangs(facade));
}

void ZevSummonWuJiang(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                      std::function<void()> onError)
{
    auto req = MakeRef<ZevSummonReq>();
    req->name = name;
    auto handler = FoldWhileAlive<ZevSummonResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSummonResp>& reply)
        {
            // Folded without looking at success first. The caller learns only the flag, so it has
            // to read the general's new state from the cache.
            FoldGeneral(FacadeState(w), reply->wuJiangBase);
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ZevSummonReq, ZevSummonResp>(Requests::SummonWuJiang, std::move(req), std::move(handler),
                                                       std::move(onError));
}

void ZevInitLimitWuJiang(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLimitWuJiangResp>&)> onFinished,
                         std::function<void()> onError)
{
    auto handler = FoldWhileAlive<ZevLimitWuJiangResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLimitWuJiangResp>& reply)
        {
            // The reply goes into the cache first and the caller is then given the cache's object,
            // not the reply. The window therefore works on the same state that later draws update.
            FacadeState(w).limitWuJiangCache->ZevUpdateLimitWuJiangResp(reply);
            Answer(onFinished, FacadeState(w).limitWuJiangCache->resp);
        });
    // A read, yet not replayed like the draws that follow it: kept as the server expects.
    facade.ZevHttpRequest<ServerAccept, ZevLimitWuJiangResp>(Requests::InitLimitWuJiang, EmptyAccept(),
                                                             std::move(handler), std::move(onError));
}

void ZevStartLimitWuJiang(ZevHttpWrapper& facade, bool isOne,
                          std::function<void(const Ref<ZevStartLimitWuJiangResp>&)> onFinished,
                          std::function<void()> onError)
{
    auto req = MakeRef<ZevStartLimitWuJiangReq>();
    req->isOne = isOne;
    auto handler = FoldWhileAlive<ZevStartLimitWuJiangResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevStartLimitWuJiangResp>& reply)
        {
            // The order matters: player, generals, items and the limited-time state are all folded
            // before the broadcast, so a listener that reads any of these caches finds the result
            // of the whole draw. Without a MsgCenter the broadcast is skipped and the caller is
            // still answered.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(FacadeState(w), reply->packageItems);
            FacadeState(w).limitWuJiangCache->ZevUpdateLimitWuJiangResp(reply->resp);
            // Listeners see the new player record before the window does.
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
            // Swaps the reply's own state for the cached one, so the caller gets the same object
            // as from ZevInitLimitWuJiang. It has to come after the cache update and before the
            // answer.
            reply->resp = FacadeState(w).limitWuJiangCache->resp;
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevStartLimitWuJiangReq, ZevStartLimitWuJiangResp>(
        Requests::StartLimitWuJiang, std::move(req), std::move(handler), std::move(onError));
}

void ZevRewardLimitWuJiang(ZevHttpWrapper& facade, int32_t limitWuJiangCount,
                           std::function<void(const Ref<ZevRewardLimitWuJiangResp>&)> onFinished,
                           std::function<void()> onError)
{
    auto req = MakeRef<ZevRewardLimitWuJiangReq>();
    req->limitWuJiangCount = limitWuJiangCount;
    auto handler = FoldWhileAlive<ZevRewardLimitWuJiangResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardLimitWuJiangResp>& reply)
        {
            // The same folds as after a draw, but the limited-time cache gets only the reward item
            // and nothing is broadcast. Anyone showing the player record has to refresh from the
            // callback.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(FacadeState(w), reply->packageItems);
            FacadeState(w).limitWuJiangCache->ZevUpdateRewardItem(reply->item);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevRewardLimitWuJiangReq, ZevRewardLimitWuJiangResp>(
        Requests::RewardLimitWuJiang, std::move(req), std::move(handler), std::move(onError));
}

void ZevInitTavernInvite(ZevHttpWrapper& facade, std::function<void(const Ref<ZevTavernInviteResp>&)> onFinished,
                         std::function<void()> onError)
{
    // Nothing is folded, yet the reply still goes through FoldWhileAlive, so that it is not
    // delivered to a window after the facade is gone.
    auto handler = FoldWhileAlive<ZevTavernInviteResp>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevTavernInviteResp>& reply)
        { Answer(onFinished, reply); });
    facade.ZevHttpRequest<ServerAccept, ZevTavernInviteResp>(Requests::InitJiuGuanInfo, EmptyAccept(),
                                                             std::move(handler), std::move(onError));
}

void ZevRefreshTavern(ZevHttpWrapper& facade, const Text& typeId,
                      std::function<void(const Ref<TavernRefreshResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<TavernRefreshReq>();
    req->typeId = typeId;
    auto handler = FoldWhileAlive<TavernRefreshResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<TavernRefreshResp>& reply)
        {
            // Only the player record is folded. The refreshed tavern is not cached here, so the
            // caller has to take it from the reply.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<TavernRefreshReq, TavernRefreshResp>(Requests::JiuGuanRefreshEvent, std::move(req),
                                                               std::move(handler), std::move(onError));
}

void ZevTavernTalk(ZevHttpWrapper& facade, const Ref<TavernItem>& item,
                   std::function<void(const Ref<ZevRewardTavernResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<TavernReq>();
    // A null item does not stop the request; it goes out with an empty id, and the event branch in
    // the handler is then skipped.
    req->id = item ? item->uuId : Text("");
    // The item is captured as a Ref, which keeps it alive until the reply arrives even if the
    // window has dropped its list by then.
    auto handler = FoldWhileAlive<ZevRewardTavernResp>(
        facade,
        [item, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardTavernResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            FoldGeneral(FacadeState(w), reply->wuJangBase);
            // Only this event looks for a general's detail in the reply. For other events the
            // three folds above are all that happens.
            if (item && item->eventId == 5)
            {
                // The detail must come from the reply's copy of the item, not from the one the
                // caller passed, which dates from before the talk. Entries are matched by uuId.
                // For an item "a" and a reply listing null, "b", "a", the null is skipped, "b"
                // does not match and the third entry is taken.
                Ref<TavernItem> talked;
                if (reply->tarvernResp)
                    for (const auto& e : reply->tarvernResp->items)
                        if (e && e->uuId == item->uuId)
                        {
                            // The first match ends the search, so a second entry with the same
                            // uuId would be ignored.
                            talked = e;
                            break;
                        }
                // A missing tavern, an empty list and a list without the item all end here with
                // nothing found. That is logged, not treated as a failure: the earlier folds stay
                // and the caller is still answered.
                if (talked)
                    FoldDetail(FacadeState(w), talked->detail, Requests::JiuGuanTalk.name);
                else
                    LogWarning("\"jiuGuanTalk\": the talked item is not in the reply's tavern; no general merged");
            }
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<TavernReq, ZevRewardTavernResp>(Requests::JiuGuanTalk, std::move(req), std::move(handler),
                                                          std::move(onError));
}

void ZevBuyTavernChatCount(ZevHttpWrapper& facade, std::function<void(const Ref<ZevBuyTavernCountResp>&)> onFinished,
                           std::function<void()> onError)
{
    auto handler = FoldWhileAlive<ZevBuyTavernCountResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBuyTavernCountResp>& reply)
        {
            // Folded before the answer, so a callback that reads the player record sees it as it
            // is after the purchase.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ServerAccept, ZevBuyTavernCountResp>(Requests::JiuGuanTalkVipBuy, EmptyAccept(),
                                                               std::move(handler), std::move(onError));
}

void ZevInitBaGuaYinYang(ZevHttpWrapper& facade, std::function<void(const Ref<ZevBaGuaYinYangInitResp>&)> onFinished,
                         std::function<void()> onError)
{
    // The reply goes to the caller and is not stored, so opening the page again means asking the
    // server again.
    auto handler = FoldWhileAlive<ZevBaGuaYinYangInitResp>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevBaGuaYinYangInitResp>& reply)
        { Answer(onFinished, reply); });
    facade.ZevHttpRequest<ServerAccept, ZevBaGuaYinYangInitResp>(Requests::InitYybgFoster, EmptyAccept(),
                                                                 std::move(handler), std::move(onError));
}

// The only one of the three level-ups that sends a yaoshuiName and a level. The other two fill in
// the id alone and leave those fields as a new request has them.
void ZevLevelUpBaGua(ZevHttpWrapper& facade, int32_t id, const Text& yaoshuiName, int32_t level,
                     std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    req->yaoshuiName = yaoshuiName;
    req->level = level;
    SendBaGua(facade, Requests::YybgLevelup, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLevelUpBaGuaOnce(ZevHttpWrapper& facade, int32_t id,
                         std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    // Apart from the descriptor this is the same as ZevLevelUpBaGuaAuto. The request objects look
    // alike, so mixing up the two descriptors would not show in the data sent.
    SendBaGua(facade, Requests::YybgAutoLevelOnce, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLevelUpBaGuaAuto(ZevHttpWrapper& facade, int32_t id,
                         std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    SendBaGua(facade, Requests::YybgAutoLevelup, std::move(req), std::move(onFinished), std::move(onError));
}

// Applies no filter of its own and returns what ZevGetAllWuJiangs gives. A caller that wants only
// those ready to be summoned has to test each one, as ZevCanSummonWuJiang does.
List<Ref<WuJiangBase>> ZevGetSummonWuJiangs(const ZevHttpWrapper& facade)
{
    return ZevGetAllWuJiangs(facade);
}

// True as soon as one general that is not yet a full one has enough souls. The limit itself
// counts: with soulRescruit 30, a soulCount of 30 passes and 29 does not. Null entries and
// generals with isWuJiang set are skipped however many souls they have, and an empty cache gives
// false.
bool ZevCanSummonWuJiang(const ZevHttpWrapper& facade)
{
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && !wuJiang->isWuJiang && wuJiang->soulCount >= wuJiang->soulRescruit)
            return true;
    return false;
}
} // namespace zev
