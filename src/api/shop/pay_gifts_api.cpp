/*
 * Claims and refreshes pay gifts, cards and funds over the network, and hands out their cached
 * records to panels. A claim builds a request and gives it to claims::Send with a reply handler;
 * the handler writes the new state into the pay cache, folds the rewards or player data into the
 * facade, and calls the caller's callback last. The functions that send nothing answer straight
 * from the same pay cache, some of them after sorting or updating the cached record in place. Both
 * halves therefore meet in that cache: what a claim stores is what the next panel is handed.
 */
#include "api/shop/pay_gifts_api.h"

#include "api/claim_requests.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/reward_order.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/handle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/rewards.h"

#include <utility>

namespace zev
{
namespace
{
using claims::ActivityRequest;
using claims::Done;
using claims::FoldRewards;
using claims::Pass;

// Copies into the cached record, or the reply's own becomes the cached one.
template <class T> void StoreInto(Ref<T>& cached, const Ref<T>& reply)
{
    // A reply that lacks the record leaves the cached one as it was, so a claim answered without
    // the card does not blank it.
    if (!reply)
        return;
    // Copying keeps the cached object itself, so a panel that was handed it earlier sees the new
    // values. Replacing it would leave that panel with a stale record. With nothing cached yet,
    // the cache and the reply share one object from here on.
    if (cached)
        cached->CopyFrom(reply);
    else
        cached = reply;
}
} // namespace

void ZevGetPayGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError)
{
    // The request is made from the cached event record as it stands at the time of the call,
    // together with the id of the entry to claim. The handler uses the facade it is given as w and
    // captures only the callback.
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetPayGift, ActivityRequest(FacadeState(facade).payCache->payGiftResp, giftId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            // The order matters: the entry's state and the rewards are in place before the
            // callback runs, so a panel that redraws inside it reads the claimed state. The
            // success flag is passed on to the callback and does not decide whether the two steps
            // before it run.
            FacadeState(w).payCache->ZevUpdatePayGift(reply->gift);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetPayDayGift(ZevHttpWrapper& facade, int32_t giftId, bool totalGift, GiftDone onFinished, GiftError onError)
{
    // totalGift takes no part in building the request. It is captured only so that the handler
    // knows where the reply's gift belongs.
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetPayDayGift, ActivityRequest(FacadeState(facade).payCache->payDayGiftResp, giftId),
        [totalGift, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            // The event keeps its total gift apart from its ordinary entries, and the reply's gift
            // does not pass through both updates. A caller that sets the flag wrongly would send
            // the new state to the wrong one.
            if (totalGift)
                FacadeState(w).payCache->ZevUpdatePayDayTotalGift(reply->gift);
            else
                FacadeState(w).payCache->ZevUpdatePayDayGift(reply->gift);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetDailyPayGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError)
{
    // Takes the same path as ZevGetPayGift, but both the request and the update use the daily-pay
    // record, so the two events do not touch each other's entries.
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetDailyPayGift, ActivityRequest(FacadeState(facade).payCache->dailyPayGiftResp, giftId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateDailyPayGift(reply->gift);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetSpendGoldGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError)
{
    // The entry claimed here may have become claimable on the client alone, because
    // ZevSpendGoldGift raises the status from the player's spent gold.
    claims::Send<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>(
        facade, Requests::GetSpendGoldGift, ActivityRequest(FacadeState(facade).payCache->spendgoldGiftResp, giftId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateSpendGoldGift(reply->gift);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void RefreshLifeTimeCard(ZevHttpWrapper& facade, GiftReply<LifeTimeCardResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, LifeTimeCardResp>(
        facade, Requests::InitLifeTimeCard, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<LifeTimeCardResp>& reply)
        {
            StoreInto(FacadeState(w).payCache->lifeTimeCard, reply);
            // Passes the cached record and not the reply. After the first load these are two
            // objects, and only the cached one receives what later claims copy in through
            // StoreInto.
            Pass(onFinished, FacadeState(w).payCache->lifeTimeCard);
        },
        std::move(onError));
}

void GetLifeTimeCard(ZevHttpWrapper& facade, GiftReply<RewardLifeTimeCardResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, RewardLifeTimeCardResp>(
        facade, Requests::GetLifeTimeCard, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<RewardLifeTimeCardResp>& reply)
        {
            // The claim's reply carries the card's new state, so no RefreshLifeTimeCard is needed
            // afterwards.
            StoreInto(FacadeState(w).payCache->lifeTimeCard, reply->lifeTimeCard);
            FoldRewards(w, *reply);
            // Unlike the refresh, a claim hands over the whole reply, so the caller gets the
            // rewards as well as the card.
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void GetLifeTimeCardGift(ZevHttpWrapper& facade, GiftReply<RewardLifeTimeCardGiftResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, RewardLifeTimeCardGiftResp>(
        facade, Requests::GetLifeTimeCardGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<RewardLifeTimeCardGiftResp>& reply)
        {
            // Writes to the same cached record as the card's own claim. ShowLifeTimeCardGift
            // answers from the gift status in it, so storing it here is what keeps that hint up to
            // date.
            StoreInto(FacadeState(w).payCache->lifeTimeCard, reply->lifeTimeCardResp);
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRefreshMonthCard(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, ZevMonthCardResp>(
        facade, Requests::InitMonthCard, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevMonthCardResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateMonthCard(reply);
            // As with the lifetime card, the callback gets the record in the cache after the
            // update, not the reply itself.
            Pass(onFinished, FacadeState(w).payCache->monthCard);
        },
        std::move(onError));
}

void ZevGetMonthCard(ZevHttpWrapper& facade, const Text& cardId, GiftReply<ZevRewardMonthCardResp> onFinished,
                     GiftError onError)
{
    auto req = MakeRef<ServerAccept>();
    // The general accept message has no field of its own for a card, so the id travels in its
    // string. Requests that need no argument send the same message with nothing set.
    req->accStr = cardId;
    claims::Send<ServerAccept, ZevRewardMonthCardResp>(
        facade, Requests::GetMonthCard, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardMonthCardResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateMonthCard(reply->monthCard);
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevGetMonthCardGift(ZevHttpWrapper& facade, GiftReply<ZevRewardMonthCardGiftResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, ZevRewardMonthCardGiftResp>(
        facade, Requests::GetMonthCardGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardMonthCardGiftResp>& reply)
        {
            // The gift's state is part of the month card, so the whole card comes back and goes
            // through the same update as a refresh.
            FacadeState(w).payCache->ZevUpdateMonthCard(reply->monthCardResp);
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevGetWelfareReward(ZevHttpWrapper& facade, int32_t welfareId, GiftReply<ZevRewardWelfareResp> onFinished,
                         GiftError onError)
{
    auto req = MakeRef<RewardWelfareReq>();
    req->id = welfareId;
    claims::Send<RewardWelfareReq, ZevRewardWelfareResp>(
        facade, Requests::RewardMonthCardWelfare, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardWelfareResp>& reply)
        {
            // Welfare items are rows of the month card, which is why claiming one updates the
            // card. ZevInitWelfareReward reads its rows from there.
            FacadeState(w).payCache->ZevUpdateMonthCard(reply->monthCard);
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardVIPGift(ZevHttpWrapper& facade, GiftReply<ZevRewardVIPGiftResp> onFinished, GiftError onError)
{
    claims::Send<ServerAccept, ZevRewardVIPGiftResp>(
        facade, Requests::RewardVIPGift, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardVIPGiftResp>& reply)
        {
            FacadeState(w).payCache->ZevUpdateVIPGiftResp(reply->vipGiftResp);
            // This reply is folded part by part, player first and then items, where most claims
            // here leave that to FoldRewards.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardVIPLevelGift(ZevHttpWrapper& facade, int32_t vipLevel, GiftDone onFinished, GiftError onError)
{
    auto req = MakeRef<ZevRewardVIPLevelGiftReq>();
    req->vipLevel = vipLevel;
    claims::Send<ZevRewardVIPLevelGiftReq, ZevRewardVIPLevelGiftResp>(
        facade, Requests::RewardVIPLevelGift, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardVIPLevelGiftResp>& reply)
        {
            // The reply may come without an item. The cached row then keeps its state, while the
            // player, items and generals below are still folded in.
            if (reply->item)
                FacadeState(w).payCache->ZevUpdateVIPLevelGiftItem(reply->item);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            FoldGenerals(FacadeState(w), reply->infos);
            // Sent after the three folds, so that listeners reading the player see the new values,
            // and before the caller's callback. Without a message centre the broadcast is skipped
            // and the claim still completes.
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetFirstPayGift(ZevHttpWrapper& facade, GiftReply<ZevRewardFirstPayGiftResp> onFinished, GiftError onError)
{
    auto req = MakeRef<ZevRewardFirstPayGiftReq>();
    req->val = 0;
    claims::Send<ZevRewardFirstPayGiftReq, ZevRewardFirstPayGiftResp>(
        facade, Requests::GetFirstPayGift, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardFirstPayGiftResp>& reply)
        {
            // The first-pay hint turns false once the cached status is 2, so this update has to
            // come before the callback if a panel refreshes its dots there.
            FacadeState(w).payCache->ZevUpdateFirstPayGift(reply->firstPayGift);
            FoldRewards(w, *reply);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardGrowthFund(ZevHttpWrapper& facade, const Text& fundId, int32_t level,
                         GiftReply<ZevRewardGrowthFundResp> onFinished, GiftError onError)
{
    // A player can hold several funds, so the request needs both the fund's id and the level of
    // the row to claim.
    auto req = MakeRef<ZevRewardGrowthFundReq>();
    req->id = fundId;
    req->level = level;
    claims::Send<ZevRewardGrowthFundReq, ZevRewardGrowthFundResp>(
        facade, Requests::RewardGrowthFund, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardGrowthFundResp>& reply)
        {
            // A reply without a fund leaves the cached funds alone. The player is folded either
            // way, and it is the only thing folded for this claim.
            if (reply->resp)
                FacadeState(w).payCache->UpdateGrowthFund(reply->resp);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevGetDayPayLittleReward(ZevHttpWrapper& facade, int32_t itemId, GiftReply<DayPayLittleRewardResp> onFinished,
                              GiftError onError)
{
    auto req = MakeRef<ZevDayPayLittleReq>();
    req->id = itemId;
    // itemId is captured as well as sent, because the handler uses it to find the cached row to
    // mark.
    claims::Send<ZevDayPayLittleReq, DayPayLittleRewardResp>(
        facade, Requests::ChaoZhiGiftReward, std::move(req),
        [itemId, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<DayPayLittleRewardResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItems);
            FoldGenerals(FacadeState(w), reply->infos);
            // The row is marked here by hand, and only when the claim succeeded and a list is
            // cached; after a failed claim it keeps its status. With rows 1, 2 and 3 and itemId 2,
            // the second row gets status 2 and the walk stops, so rows 1 and 3 stay untouched. The
            // marking comes before the callback, which can then read the new status from the
            // cache.
            if (const Ref<ZevDayPayLittleResp>& state = FacadeState(w).payCache->dayPayLittleResp;
                reply->success && state)
                for (const Ref<ZevDayPayLittleItem>& item : state->items)
                    if (item && item->id == itemId)
                    {
                        item->status = 2;
                        break;
                    }
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevPayGift(ZevHttpWrapper& facade, GiftReply<ZevPayGiftResp> onFinished)
{
    // Sends no request: the record is whatever the cache holds now, and null while none has been
    // stored.
    Pass(onFinished, FacadeState(facade).payCache->payGiftResp);
}

void ZevPayDayGift(ZevHttpWrapper& facade, GiftReply<ZevPayDayGiftResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->payDayGiftResp);
}

void ZevDailyPayGift(ZevHttpWrapper& facade, GiftReply<ZevDailyPayGiftResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->dailyPayGiftResp);
}

// Brings each entry's progress up to date from the player's record before handing the event out,
// so spending gold shows without another request. It changes the cached entries themselves, so a
// raised status stays raised for later readers.
void ZevSpendGoldGift(ZevHttpWrapper& facade, GiftReply<ZevSpendGoldGiftResp> onFinished)
{
    const Ref<ZevSpendGoldGiftResp>& state = FacadeState(facade).payCache->spendgoldGiftResp;
    // Without a player record the spent gold counts as 0, so an entry with a positive needCount is
    // not raised.
    const int32_t spent = FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->todaySpendGold : 0;
    if (state)
        for (const Ref<ZevHuoDongGift>& gift : state->huoDongGifts)
        {
            if (!gift)
                continue;
            gift->count = spent;
            // Only status 0 moves, and only to 1. With 500 gold spent, an entry that needs 300
            // becomes claimable and one that needs 800 stays at 0. Without the status test, a
            // taken entry at 2 would fall back to claimable.
            if (gift->ReceivedStatus == 0 && spent >= gift->needCount)
                gift->ReceivedStatus = 1;
        }
    Pass(onFinished, state);
}

void InitLifeTimeCard(ZevHttpWrapper& facade, GiftReply<LifeTimeCardResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->lifeTimeCard);
}

void ZevInitMonthCard(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->monthCard);
}

void ZevInitWelfareReward(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished)
{
    const Ref<ZevMonthCardResp>& card = FacadeState(facade).payCache->monthCard;
    // The sort works on the cached card's own list, so the new order remains after the call and a
    // row index taken earlier may point to another item.
    if (card)
        SortRewards(card->items, &ZevWelfareItem::status, &ZevWelfareItem::needCount);
    Pass(onFinished, card);
}

void ZevInitVIPGift(ZevHttpWrapper& facade, GiftReply<ZevVIPGiftResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->vipGiftResp);
}

List<Ref<ZevVIPLevelGiftItem>> ZevGetVIPLevelGiftItems(ZevHttpWrapper& facade)
{
    const Ref<ZevVIPLevelGiftResp>& gifts = FacadeState(facade).payCache->vipLevelGiftResp;
    // An absent record gives an empty list, so callers can loop over the result without a null
    // check.
    if (!gifts)
        return List<Ref<ZevVIPLevelGiftItem>>::New();
    // Status and VIP level are the two sort keys. The cached list itself is reordered, so look a
    // row up by its level, as ZevGetVIPLevelGiftItem does, and not by position.
    SortRewards(gifts->items, &ZevVIPLevelGiftItem::status, &ZevVIPLevelGiftItem::vipLevel);
    return gifts->items;
}

Ref<ZevVIPLevelGiftItem> ZevGetVIPLevelGiftItem(const ZevHttpWrapper& facade, int32_t vipLevel)
{
    // Searches by level and so does not depend on the order left by the sort. Null rows are
    // skipped, and the result is null when no row has the level or no list is cached.
    if (const Ref<ZevVIPLevelGiftResp>& gifts = FacadeState(facade).payCache->vipLevelGiftResp)
        for (const Ref<ZevVIPLevelGiftItem>& item : gifts->items)
            if (item && item->vipLevel == vipLevel)
                return item;
    return nullptr;
}

void ZevFirstPayGift(ZevHttpWrapper& facade, GiftReply<ZevFirstPayGiftResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->firstPayGift);
}

Ref<ZevGiftItem> ZevGetGrowthFundGiftItem(const ZevHttpWrapper& facade)
{
    // The fund's entry is told apart from the other gifts by giftType 2. The first match is
    // returned, and null when the list holds none.
    for (const Ref<ZevGiftItem>& item : FacadeState(facade).payCache->gifts)
        if (item && item->giftType == 2)
            return item;
    return nullptr;
}

void ZevInitGrowthFund(ZevHttpWrapper& facade, GiftReply<ZevGrowthFundResp> onFinished)
{
    const List<Ref<ZevGrowthFundResp>>& funds = FacadeState(facade).payCache->growthFundResps;
    // Hands over the first fund only. The count is tested first because an empty list has no
    // element 0; the callback's record is then null.
    Pass(onFinished, funds.Count() > 0 ? funds[0] : Ref<ZevGrowthFundResp>());
}

List<Ref<ZevGrowthFundLevelItem>> ZevGetGrowthFundItems(ZevHttpWrapper& facade, const Ref<ZevGrowthFundResp>& fund)
{
    // The fund handed in replaces the slot: a panel built later in the login shows its own, current rows.
    Ref<ZevGrowthFundResp>& current = FacadeState(facade).payCache->growthFundResp;
    // A null fund leaves the slot alone, so passing null shows again the fund handed in before.
    if (fund)
        current = fund;
    if (!current)
        return List<Ref<ZevGrowthFundLevelItem>>::New();
    // current refers to the slot in the cache, so the sort reorders the rows of the cached fund,
    // which is the same object as the fund just handed in.
    SortRewards(current->levelItems, &ZevGrowthFundLevelItem::status, &ZevGrowthFundLevelItem::level);
    return current->levelItems;
}

void ZevInitDayPayLittle(ZevHttpWrapper& facade, GiftReply<ZevDayPayLittleResp> onFinished)
{
    // This is the record that ZevGetDayPayLittleReward marks after a successful claim, so a panel
    // opened afterwards finds that row at status 2.
    Pass(onFinished, FacadeState(facade).payCache->dayPayLittleResp);
}
} // namespace zev
