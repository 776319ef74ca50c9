/*
 * Refreshes and claims the event gifts, and keeps the facade's caches in step with the server's
 * answers. A network call goes through claims::Send; its handler stores the new state or folds the
 * rewards first and calls the caller's callback last, so a window that redraws there sees current
 * data. The Init functions for cached events and the plain getters send nothing and answer from
 * those caches, so they show what the last refresh or claim left behind. The shared state is
 * payCache, rouletteCache, bigMillionaireCache and the freePowerInit field.
 */
#include "api/events/events_api.h"

#include "api/claim_requests.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/reward_order.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/handle.h"
#include "gamedata/state/cache_merge.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/signin.h"

#include <utility>

namespace zev
{
namespace
{
using claims::ActivityRequest;
using claims::FoldRewards;
using claims::Pass;

// Takes a pointer so that a caller without a cached reply can pass null. The window gets a list it
// can walk in either case.
List<Ref<ZevHuoDongGift>> SortedGifts(const List<Ref<ZevHuoDongGift>>* gifts)
{
    // The pointer must be tested first, as IsNull is called through it. A missing reply and a
    // reply without a list both give a new empty list.
    if (!gifts || gifts->IsNull())
        return List<Ref<ZevHuoDongGift>>::New();
    // The sort is given the cached list itself, with ReceivedStatus and then id as its keys, and
    // that same list is returned. A caller that changes the result may therefore change the cached
    // gifts.
    SortRewards(*gifts, &ZevHuoDongGift::ReceivedStatus, &ZevHuoDongGift::id);
    return *gifts;
}

// Stores a roulette state and returns what the cache holds afterwards, not the reply passed in.
// The init, refresh and start calls all use it, so their windows work from the cached state.
Ref<ZevRouletteResp> RouletteState(ZevHttpWrapper& w, const Ref<ZevRouletteResp>& reply)
{
    FacadeState(w).rouletteCache->ZevUpdateRouletteResp(reply);
    return FacadeState(w).rouletteCache->resp;
}
} // namespace

// The caller receives the result of the cache update rather than the raw reply.
void ZevRefreshLookForGift(ZevHttpWrapper& facade, EventReply<ZevLookForGiftResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevLookForGiftResp>(
        facade, Requests::LoadLookForGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLookForGiftResp>& reply)
        { Pass(onFinished, FacadeState(w).payCache->ZevUpdateLookForGiftResp(reply)); },
        std::move(onError));
}

// Claims one gift. The request is built from the cached lookForGiftResp, so ZevRefreshLookForGift
// should have been answered before this is called.
void ZevGetLookForGift(ZevHttpWrapper& facade, int32_t giftId, EventDone onFinished, EventError onError)
{
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetLookForGift, ActivityRequest(FacadeState(facade).payCache->lookForGiftResp, giftId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            // The gift is stored before the callback runs, so a window that calls
            // ZevGetLookForGiftItems from onFinished finds its new state. Both updates run
            // whatever success says; the flag is just passed to the caller.
            FacadeState(w).payCache->ZevUpdateLookForGift(reply->gift);
            FoldRewards(w, *reply);
            // Calling an empty std::function throws, so a caller that passes no callback has to be
            // caught here.
            if (onFinished)
                onFinished(reply->success);
        },
        std::move(onError));
}

void ZevRefreshHuntSoulGift(ZevHttpWrapper& facade, EventReply<ZevHuntSoulGiftResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevHuntSoulGiftResp>(
        facade, Requests::LoadHuntSoulGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHuntSoulGiftResp>& reply)
        { Pass(onFinished, FacadeState(w).payCache->ZevUpdateHuntSoulGiftResp(reply)); },
        std::move(onError));
}

// Follows the same path as ZevGetLookForGift, but reads and updates the hunt-soul state. The two
// must not be crossed, because both use the same request and reply types and a mix-up would
// compile.
void ZevGetHuntSoulGift(ZevHttpWrapper& facade, int32_t giftId, EventDone onFinished, EventError onError)
{
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetHuntSoulGift, ActivityRequest(FacadeState(facade).payCache->huntSoulGiftResp, giftId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateHuntSoulGift(reply->gift);
            FoldRewards(w, *reply);
            if (onFinished)
                onFinished(reply->success);
        },
        std::move(onError));
}

// Loads the state that ZevGetCallOutGift later patches, so it should run before a claim.
void ZevRefreshCallOutGift(ZevHttpWrapper& facade, EventReply<ZevCallOutGiftResp> onFinished, EventError onError)
{
    auto req = MakeRef<CallOutGiftRewardsReq>();
    // Loading and claiming share one request type; loading sends 0 where a claim sends the gift's
    // id.
    req->giftId = 0;
    claims::Send<CallOutGiftRewardsReq, ZevCallOutGiftResp>(
        facade, Requests::HanHuaInit, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevCallOutGiftResp>& reply)
        { Pass(onFinished, FacadeState(w).payCache->ZevUpdateCallOutGift(reply)); },
        std::move(onError));
}

// Claims a call-out gift. The callback gets the whole reply, not the cached state.
void ZevGetCallOutGift(ZevHttpWrapper& facade, int32_t giftId, EventReply<ZevRewardCallOutGiftResp> onFinished,
                       EventError onError)
{
    auto req = MakeRef<CallOutGiftRewardsReq>();
    req->giftId = giftId;
    claims::Send<CallOutGiftRewardsReq, ZevRewardCallOutGiftResp>(
        facade, Requests::HanHuarewards, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardCallOutGiftResp>& reply)
        {
            // Overwrites just the status of the cached state and keeps its other fields. If
            // nothing was loaded yet there is nothing to patch: the status is not stored, but the
            // rewards are still folded and the callback still gets the reply.
            if (const Ref<ZevCallOutGiftResp>& state = FacadeState(w).payCache->callOutGiftResp)
                state->status = reply->status;
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

// This overload claims nothing. It takes over the player, generals and items that came with a chat
// message and asks for a new call-out state beside that.
void ZevGetCallOutGift(ZevHttpWrapper& facade, const Ref<ZevChatInfo>& chatInfo, std::function<void()> onFinished)
{
    // Sent without callbacks: the reply just updates the cache, and a failure is not reported to
    // the caller.
    ZevRefreshCallOutGift(facade, nullptr, nullptr);
    // Without chat data the folds are skipped, yet the refresh has been sent and onFinished still
    // runs.
    if (chatInfo)
    {
        FoldPlayer(FacadeState(facade), chatInfo->playerInfo);
        FoldGenerals(FacadeState(facade), chatInfo->wujiangsList);
        FoldItems(FacadeState(facade), chatInfo->packageItems);
    }
    // Called from here and not from the refresh's handler, so it tells the caller that the chat
    // data is folded, not that the new call-out state has arrived.
    if (onFinished)
        onFinished();
}

// Claims the online gift. The server's reply wraps the new state together with the rewards, and
// the caller is given the state alone.
void ZevGetOnlineGift(ZevHttpWrapper& facade, EventReply<ZevOnlineGiftResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevGetOnlineGiftResp>(
        facade, Requests::GetOnlineGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetOnlineGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateOnlineGiftResp(reply->resp);
            FoldRewards(w, *reply);
            // Read from the cache after the update above; read earlier, it could be the state from
            // before the claim.
            Pass(onFinished, FacadeState(w).payCache->onlineGiftResp);
        },
        std::move(onError));
}

// Sends the same request and makes the same updates as ZevGetOnlineGift, but also tells the caller
// whether the claim succeeded. A change to the handling of one should be made in both.
void ZevGetOnlineGiftWithSuccess(ZevHttpWrapper& facade,
                                 std::function<void(bool success, const Ref<ZevOnlineGiftResp>&)> onFinished,
                                 EventError onError)
{
    claims::Send<ServerAccept, ZevGetOnlineGiftResp>(
        facade, Requests::GetOnlineGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetOnlineGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateOnlineGiftResp(reply->resp);
            FoldRewards(w, *reply);
            if (onFinished)
                onFinished(reply->success, FacadeState(w).payCache->onlineGiftResp);
        },
        std::move(onError));
}

// Claims the new-role gift. Unlike the other ServerAccept requests here, this one carries the
// player's id.
void GetCreateRoleGift(ZevHttpWrapper& facade, EventReply<GetCreateRoleRewardResp> onFinished, EventError onError)
{
    auto req = MakeRef<ServerAccept>();
    // With no player loaded the request is still sent, with accStr as constructed.
    if (FacadeState(facade).playerInfo)
        req->accStr = FacadeState(facade).playerInfo->playerId;
    claims::Send<ServerAccept, GetCreateRoleRewardResp>(
        facade, Requests::GetCreateRoleGift, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<GetCreateRoleRewardResp>& reply)
        {
            // This reply is folded part by part instead of through FoldRewards: player, gift
            // state, generals, items. All four are done before the callback, so the window can
            // read any of them there.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).payCache->UpdateCreateRoleGift(reply->resp);
            FoldGenerals(FacadeState(w), reply->wujiangInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRefreshCaiShen(ZevHttpWrapper& facade, EventReply<ZevCaiShenResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevCaiShenResp>(
        facade, Requests::RefreshCaiShen, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevCaiShenResp>& reply)
        { Pass(onFinished, FacadeState(w).payCache->ZevUpdateCaiShenResp(reply)); },
        std::move(onError));
}

// The new state comes nested in the reply and goes through the same update as ZevRefreshCaiShen
// uses, so refresh and claim maintain one cached state. Beyond that just the player is folded, not
// generals or items.
void ZevRewardCaiShen(ZevHttpWrapper& facade, EventReply<ZevRewardCaiShenResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevRewardCaiShenResp>(
        facade, Requests::RewardCaiShen, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardCaiShenResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateCaiShenResp(reply->resp);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRefreshJuBaoPen(ZevHttpWrapper& facade, EventReply<ZevJuBaoPenResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevJuBaoPenResp>(
        facade, Requests::RefreshJuBaoPen, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevJuBaoPenResp>& reply)
        { Pass(onFinished, FacadeState(w).payCache->ZevUpdateJuBaoPenResp(reply)); },
        std::move(onError));
}

// Built like ZevRewardCaiShen: the nested state goes to the cache, the player is folded, and the
// caller gets the full reply.
void ZevRewardJuBaoPen(ZevHttpWrapper& facade, EventReply<ZevRewardJuBaoPenResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevRewardJuBaoPenResp>(
        facade, Requests::RewardJuBaoPen, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardJuBaoPenResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateJuBaoPenResp(reply->resp);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevInitRoulette(ZevHttpWrapper& facade, EventReply<ZevRouletteResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevRouletteResp>(
        facade, Requests::InitRoulette, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRouletteResp>& reply)
        { Pass(onFinished, RouletteState(w, reply)); },
        std::move(onError));
}

// A refresh also brings back the player, who is folded before the new wheel is stored.
void ZevRefreshRoulette(ZevHttpWrapper& facade, EventReply<ZevRouletteRefreshResp> onFinished, EventError onError)
{
    claims::Send<ServerAccept, ZevRouletteRefreshResp>(
        facade, Requests::RefreshRoulette, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRouletteRefreshResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            // Puts the cached state into the reply, so that the window and later readers of the
            // cache see the same wheel. The Ref is const but the object behind it is not, which is
            // why the assignment is allowed.
            reply->resp = RouletteState(w, reply->resp);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

// The flag isOne goes to the server as given; one request and one reply type serve both of its
// values.
void ZevStartRoulette(ZevHttpWrapper& facade, bool isOne, EventReply<ZevStartRouletteResp> onFinished,
                      EventError onError)
{
    auto req = MakeRef<ZevStartRouletteReq>();
    req->isOne = isOne;
    claims::Send<ZevStartRouletteReq, ZevStartRouletteResp>(
        facade, Requests::StartRoulette, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevStartRouletteResp>& reply)
        {
            // Rewards are folded first, then the reply's state is swapped for the cached one as in
            // ZevRefreshRoulette.
            FoldRewards(w, *reply);
            reply->resp = RouletteState(w, reply->resp);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardRoulette(ZevHttpWrapper& facade, int32_t rouletteCount, EventReply<ZevRewardRouletteResp> onFinished,
                       EventError onError)
{
    auto req = MakeRef<ZevRewardRouletteReq>();
    req->rouletteCount = rouletteCount;
    claims::Send<ZevRewardRouletteReq, ZevRewardRouletteResp>(
        facade, Requests::RewardRoulette, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardRouletteResp>& reply)
        {
            FoldRewards(w, *reply);
            // The reply brings a single item, not a whole wheel, so the cache is given that item
            // and RouletteState is not used.
            FacadeState(w).rouletteCache->ZevUpdateRewardItem(reply->item);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

// Loads the board. There is no error callback in the signature, so a caller is not told through
// this function of a failure.
void ZevInitBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevDiceResp> onFinished)
{
    claims::Send<ServerAccept, ZevDiceResp>(
        facade, Requests::InitDice, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevDiceResp>& reply)
        {
            // The cached board comes from here; throws don't renew it, so call this again when the
            // cache has to match the server.
            FacadeState(w).bigMillionaireCache->ZevUpdateBigMillionaireResp(reply);
            Pass(onFinished, reply);
        },
        nullptr);
}

void ZevBoxRewardBigMillionaire(ZevHttpWrapper& facade, int32_t, EventReply<ZevRewardDiceResp> onFinished)
{
    claims::Send<ServerAccept, ZevRewardDiceResp>(
        facade, Requests::RewardDiceLap, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardDiceResp>& reply)
        {
            FoldRewards(w, *reply);
            // Updates one reward item in the cached board, after the rewards themselves have been
            // folded.
            FacadeState(w).bigMillionaireCache->ZevUpdateRewardItem(reply->item);
            Pass(onFinished, reply);
        },
        nullptr);
}

namespace
{
// Common body for one throw and ten throws, which differ in the descriptor alone. Rewards are
// folded here, so the window must not add them a second time.
void ThrowDice(ZevHttpWrapper& facade, const RequestDescriptor<ServerAccept, ZevStartDiceResp>& request,
               EventReply<ZevStartDiceResp> onFinished)
{
    // The board moves on the window's side; the cache keeps the state of the last initialisation.
    claims::Send<ServerAccept, ZevStartDiceResp>(
        facade, request, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevStartDiceResp>& reply)
        {
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        nullptr);
}
} // namespace

void ZevstartThrowBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevStartDiceResp> onFinished)
{
    ThrowDice(facade, Requests::StartDice, std::move(onFinished));
}

void ZevStartThrowTenBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevStartDiceResp> onFinished)
{
    ThrowDice(facade, Requests::StartTenDices, std::move(onFinished));
}

// Sends the three values as given, without checking id or clickCount.
void ZevGetFreePower(ZevHttpWrapper& facade, int32_t id, const Text& wuJiangName, int32_t clickCount,
                     EventReply<ZevGetFreePowerResp> onFinished, EventError onError)
{
    auto req = MakeRef<ZevGetFreePowerReq>();
    req->id = id;
    req->wuJiangName = wuJiangName;
    req->clickCount = clickCount;
    claims::Send<ZevGetFreePowerReq, ZevGetFreePowerResp>(
        facade, Requests::GetFreePower, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetFreePowerResp>& reply)
        {
            // This state lives in a field of the facade and not in payCache. It is replaced before
            // the callback, so ZevFreePowerInit called from there returns the new one.
            ReplaceInto(FacadeFields(w).freePowerInit, reply->freePowerResp);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

// The code is sent exactly as entered, with no trimming or check for an empty text. No event state
// is kept for it; what the reply grants goes into the shared caches.
void ZevRewardGiftCode(ZevHttpWrapper& facade, const Text& code, EventReply<ZevGiftCodeResp> onFinished,
                       EventError onError)
{
    auto req = MakeRef<ZevGiftCodeReq>();
    req->code = code;
    claims::Send<ZevGiftCodeReq, ZevGiftCodeResp>(
        facade, Requests::RewardGiftCode, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGiftCodeResp>& reply)
        {
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

// Returns an empty list, not an error, while nothing has been loaded.
List<Ref<ZevHuoDongGift>> ZevGetLookForGiftItems(ZevHttpWrapper& facade)
{
    const Ref<ZevLookForGiftResp>& state = FacadeState(facade).payCache->lookForGiftResp;
    return SortedGifts(state ? &state->huoDongGifts : nullptr);
}

// Searches the cached gifts from the front. With entries of id 3, null and id 7, a search for 7
// skips the null one and returns the third. If two gifts had the same id, the first in the list
// would win. The result is null when nothing matches or nothing is loaded, so callers must test
// it.
Ref<ZevHuoDongGift> ZevGetLookForGiftItem(const ZevHttpWrapper& facade, int32_t id)
{
    if (const Ref<ZevLookForGiftResp>& state = FacadeState(facade).payCache->lookForGiftResp)
        for (const Ref<ZevHuoDongGift>& gift : state->huoDongGifts)
            if (gift && gift->id == id)
                return gift;
    return nullptr;
}

// Same rule as ZevGetLookForGiftItems, over the hunt-soul gifts.
List<Ref<ZevHuoDongGift>> ZevGetHuntSoulGiftItems(ZevHttpWrapper& facade)
{
    const Ref<ZevHuntSoulGiftResp>& state = FacadeState(facade).payCache->huntSoulGiftResp;
    return SortedGifts(state ? &state->huoDongGifts : nullptr);
}

// Answers from the cache without a request, so there is no failure to report. Before the first
// ZevRefreshCallOutGift reply the cached handle may be null, and the caller should be ready for
// that.
void ZevInitCallOutGift(ZevHttpWrapper& facade, EventReply<ZevCallOutGiftResp> onFinished, EventError)
{
    Pass(onFinished, FacadeState(facade).payCache->callOutGiftResp);
}

void ZevInitHuntSoulGift(ZevHttpWrapper& facade, EventReply<ZevHuntSoulGiftResp> onFinished, EventError)
{
    Pass(onFinished, FacadeState(facade).payCache->huntSoulGiftResp);
}

void ZevInitCaiShen(ZevHttpWrapper& facade, EventReply<ZevCaiShenResp> onFinished, EventError)
{
    Pass(onFinished, FacadeState(facade).payCache->caiShenResp);
}

// Shows the state left by the last stored online gift reply; it doesn't claim anything.
void ZevInitOnlineGift(ZevHttpWrapper& facade, EventReply<ZevOnlineGiftResp> onFinished, EventError)
{
    Pass(onFinished, FacadeState(facade).payCache->onlineGiftResp);
}

void GetCreateRoleInfo(ZevHttpWrapper& facade, EventReply<CreateRoleRewardResp> onFinished, EventError)
{
    Pass(onFinished, FacadeState(facade).payCache->createRoleRewardResp);
}

// Reads the facade field that ZevGetFreePower replaces, so after a claim it gives the new state.
void ZevInitFreePower(ZevHttpWrapper& facade, EventReply<ZevFreePowerResp> onFinished, EventError)
{
    Pass(onFinished, FacadeFields(facade).freePowerInit);
}

// The overload that takes just the facade is a plain read; the one with callbacks sends a claim.
// May return null.
Ref<ZevOnlineGiftResp> ZevGetOnlineGift(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).payCache->onlineGiftResp;
}

// Shares its name with the claim above but sends nothing. The result may be null, so test it
// before use.
Ref<CreateRoleRewardResp> GetCreateRoleGift(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).payCache->createRoleRewardResp;
}

Ref<ZevJuBaoPenResp> ZevGetJuBaoPenResp(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).payCache->juBaoPenResp;
}

Ref<ZevFreePowerResp> ZevFreePowerInit(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).freePowerInit;
}

// Tells whether the cached new-role state is marked as fully received.
bool ZevCreateRoleGift(const ZevHttpWrapper& facade)
{
    const Ref<CreateRoleRewardResp>& state = FacadeState(facade).payCache->createRoleRewardResp;
    // The handle is tested first, so a state that isn't loaded gives false, just like one with
    // gifts still open. A caller that must tell these apart should look at GetCreateRoleGift for
    // null.
    return state && state->allRecieved;
}
} // namespace zev
