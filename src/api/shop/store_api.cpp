/*
 * Serves the shop: it reads offers and prices from the facade's caches and sends the requests for
 * store lists, purchases and gift claims. Replies that carry new state are folded into the caches
 * before the caller's callback runs, so the callback can read the result from there. The reply
 * handlers work on the facade handed to them and do not capture the caller's reference, because a
 * reply comes later than the call. Condition gifts have a cache of their own, which the first list
 * fills and later lists only update entry by entry.
 */
#include "api/shop/store_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/pay_hooks.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/common.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/shop.h"
#include "protocol/requests/signin.h"

#include <charconv>
#include <string>
#include <utility>

namespace zev
{
namespace
{
using Gifts = List<Ref<ZevConditionGiftResp>>;

// Tells listeners that the player's record changed. Call it after the folds, so that a listener
// reads the new values. Without a message centre it does nothing.
void BroadcastStorePlayerChanged()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
}

// Writes the shortest text that reads back as the same float, whatever the locale: 6.5 gives "6.5"
// and 6 gives "6". Such a text fits well within the 32 bytes, and since to_chars adds no
// terminating zero, the string is built from its end pointer.
Text StoreDecimal(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return Text(std::string(buffer, end));
}

// Hands the items to the cache one update at a time. A null list means the reply brought no items,
// and null entries are skipped.
void FoldItemsSingly(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& items)
{
    if (!items.IsNull())
        for (const Ref<ZevPackageItemInfo>& item : *items)
            if (item)
                state.wuJCache->ZevUpdatePackageItem(item);
}

// The same for generals: one cache update for each entry, with a null list or null entries passed
// over.
void FoldGeneralsSingly(PlayerState& state, const List<Ref<WuJiangBase>>& infos)
{
    if (!infos.IsNull())
        for (const Ref<WuJiangBase>& info : *infos)
            if (info)
                state.wuJCache->ZevUpdateWuJiangInfo(info);
}

} // namespace

// The result is never a null list: with nothing triggered the caller gets a new empty one and can
// loop over it directly.
List<Ref<ZevConditionGiftResp>> ZevGetTrrigerConditionGift(ZevHttpWrapper& facade)
{
    if (!FacadeFields(facade).trrigerConditions.IsNull() && FacadeFields(facade).trrigerConditions.Count() > 0)
        return FacadeFields(facade).trrigerConditions;
    return Gifts::New();
}

void ZevRemoveHasShowConditionGift(ZevHttpWrapper& facade)
{
    // Puts a new list in place instead of clearing the old one, so a list handed out earlier by
    // ZevGetTrrigerConditionGift keeps its entries while it is being shown.
    FacadeFields(facade).trrigerConditions = Gifts::New();
}

// The cache holds two kinds of gifts, told apart by isConditionGift; this collects the condition
// gifts and ZevGetTomarrowGift looks for the other kind. The list is new but its entries are the
// cached records, so a later ZevUpdateConditionGift shows through them.
List<Ref<ZevConditionGiftResp>> ZevGetConditionGiftResps(const ZevHttpWrapper& facade)
{
    Gifts gifts = Gifts::New();
    if (!FacadeFields(facade).conditionGiftRespsCache.IsNull())
        for (const Ref<ZevConditionGiftResp>& gift : *FacadeFields(facade).conditionGiftRespsCache)
            if (gift && gift->isConditionGift)
                gifts.Add(gift);
    return gifts;
}

// The first cached gift that is not a condition gift, in cache order, or null when there is none.
Ref<ZevConditionGiftResp> ZevGetTomarrowGift(const ZevHttpWrapper& facade)
{
    if (!FacadeFields(facade).conditionGiftRespsCache.IsNull())
        for (const Ref<ZevConditionGiftResp>& gift : *FacadeFields(facade).conditionGiftRespsCache)
            if (gift && !gift->isConditionGift)
                return gift;
    return nullptr;
}

// The condition gift with the least time left, where a time of 0 or less counts as no running time
// and loses to a positive one. Null when the cache has no condition gift.
Ref<ZevConditionGiftResp> ZevMinConditionGift(const ZevHttpWrapper& facade)
{
    Ref<ZevConditionGiftResp> pick;
    if (FacadeFields(facade).conditionGiftRespsCache.IsNull())
        return pick;
    for (const Ref<ZevConditionGiftResp>& gift : *FacadeFields(facade).conditionGiftRespsCache)
    {
        if (!gift || !gift->isConditionGift)
            continue;
        // With times 0, 50, 20 the pick goes from 0 to 50, because the held one has no time, and
        // then to 20. With 50, 0 it stays at 50. If no gift has a positive time, the last one
        // wins; among equal positive times the first one stays.
        if (!pick || pick->leaveTime <= 0 || (gift->leaveTime > 0 && gift->leaveTime < pick->leaveTime))
            pick = gift;
    }
    return pick;
}

// Needs both halves: with both times at 0 the answer is false.
bool ZevSecretStoreTimesUp(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).secretStoreStartTime <= 0 && FacadeFields(facade).secretStoreEndTime > 0;
}

// A null list leaves the cache as it is. Once the cache has entries, the list can change them but
// adds and removes none: with A and B cached, a list of B and C overwrites B, drops C with a
// warning and keeps A.
void ZevUpdateConditionGifts(ZevHttpWrapper& facade, const List<Ref<ZevConditionGiftResp>>& list)
{
    if (list.IsNull())
        return;
    if (FacadeFields(facade).conditionGiftRespsCache.IsNull() ||
        FacadeFields(facade).conditionGiftRespsCache.Count() == 0)
    {
        // The first list is taken over whole, since the update by entry finds nothing to match in
        // an empty cache.
        FacadeFields(facade).conditionGiftRespsCache = list;
        return;
    }
    for (const Ref<ZevConditionGiftResp>& one : *list)
        ZevUpdateConditionGift(facade, one);
}

// Matches by giftID and changes the first hit. Null is ignored, so lists with null entries may be
// passed through.
void ZevUpdateConditionGift(ZevHttpWrapper& facade, const Ref<ZevConditionGiftResp>& one)
{
    if (!one)
        return;
    if (!FacadeFields(facade).conditionGiftRespsCache.IsNull())
        for (const Ref<ZevConditionGiftResp>& cached : *FacadeFields(facade).conditionGiftRespsCache)
            if (cached && cached->giftID == one->giftID)
            {
                // Copies into the cached record instead of replacing it, so whoever already holds
                // that record sees the new values.
                cached->CopyFrom(one);
                return;
            }
    LogWarning("ZevUpdateConditionGift: no cached condition gift \"" + one->giftID.str() + "\"; the update is dropped");
}

// Asks for the store of one type and puts the whole reply into the store cache before passing it
// on, so the callback may already use getters such as ZevGetStoreRefreshItemList.
void ZevInitStore(ZevHttpWrapper& facade, const Text& typeId, StoreReply<StoreResp> onFinished, StoreError onError)
{
    auto req = MakeRef<StoreReq>();
    req->typeId = typeId;
    facade.ZevHttpRequest<StoreReq, StoreResp>(
        Requests::InitStore, std::move(req),
        FoldWhileAlive<StoreResp>(facade,
                                  [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<StoreResp>& reply)
                                  {
                                      FacadeState(w).wuJCache->ZevUpdateStoreResp(reply);
                                      onFinished(reply);
                                  }),
        std::move(onError));
}

// Unlike ZevInitStore, the reply also brings the player's record, which is folded first. The store
// part may be absent; the cached store then stays as it was.
void ZevRefreshStore(ZevHttpWrapper& facade, const Text& typeId, StoreReply<StoreRefreshResp> onFinished,
                     StoreError onError)
{
    auto req = MakeRef<StoreReq>();
    req->typeId = typeId;
    facade.ZevHttpRequest<StoreReq, StoreRefreshResp>(
        Requests::RefreshStore, std::move(req),
        FoldWhileAlive<StoreRefreshResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<StoreRefreshResp>& reply)
            {
                FoldPlayer(FacadeState(w), reply->playerInfo);
                if (reply->storeResp)
                    FacadeState(w).wuJCache->ZevUpdateStoreResp(reply->storeResp);
                onFinished(reply);
            }),
        std::move(onError));
}

// Buys one store entry and passes the reply's status to the callback, which has to look at it:
// onFinished runs for status 2 as well as for the other values.
void ZevbuyStoreItem(ZevHttpWrapper& facade, int32_t id, int32_t, std::function<void(int32_t)> onFinished,
                     StoreError onError)
{
    auto req = MakeRef<StoreBuyItemReq>();
    req->id = id;
    facade.ZevHttpRequest<StoreBuyItemReq, StoreBuyItemResp>(
        Requests::BuyStoreItem, std::move(req),
        FoldWhileAlive<StoreBuyItemResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<StoreBuyItemResp>& reply)
            {
                ZevWuJiangCache& cache = *FacadeState(w).wuJCache;
                // With status 2 only the store is brought up to date, if the reply has one;
                // player, items and generals are left alone. For other values each part of the
                // reply is optional and is folded only when present.
                if (reply->status == 2)
                {
                    if (reply->storeResp)
                        cache.ZevUpdateStoreResp(reply->storeResp);
                }
                else
                {
                    FoldPlayer(FacadeState(w), reply->playerInfo);
                    if (reply->item)
                        cache.ZevUpdatePackageItem(reply->item);
                    if (reply->info)
                        cache.ZevUpdateWuJiangInfo(reply->info);
                    if (reply->storeItem)
                        cache.ZevUpdateStoreItem(reply->storeItem);
                    if (reply->fightSoulItem)
                        FacadeState(w).fightSoulCache->ZevUpdateFightSoul(reply->fightSoulItem);
                    if (reply->secretItem)
                        cache.ZevUpdatePackageItem(reply->secretItem);
                }
                if (onFinished)
                    onFinished(reply->status);
            }),
        std::move(onError));
}

// Builds a new list of the cached entries of one type, so a caller may sort or cut it without
// touching the cache. The entries themselves are the cached records. Without a match the list is
// empty, not null.
List<Ref<StoreRefreshItem>> ZevGetStoreRefreshItemList(const ZevHttpWrapper& facade, const Text& typeId)
{
    List<Ref<StoreRefreshItem>> items = List<Ref<StoreRefreshItem>>::New();
    const List<Ref<StoreRefreshItem>>& cached = FacadeState(facade).wuJCache->storeRefreshItems;
    if (!cached.IsNull())
        for (const Ref<StoreRefreshItem>& item : *cached)
            if (item && item->typeId == typeId)
                items.Add(item);
    return items;
}

// Gives 0 when the forge information has not been loaded, which a caller cannot tell from a real
// limit of 0.
int32_t ZevGetLimitNum(const ZevHttpWrapper& facade)
{
    const Ref<ExclusiveForgeResp>& forge = FacadeState(facade).wuJCache->exclusiveForgeInfo;
    return forge ? forge->limitNum : 0;
}

// Sends no request: the callback gets the cached record and has already run when this call
// returns.
void ZevInitBuySilver(ZevHttpWrapper& facade, StoreReply<ZevBuySilver> onFinished, StoreError)
{
    if (onFinished)
        onFinished(FacadeState(facade).payCache->ZevGetBuySilver());
}

// Answers from the cache like ZevInitBuySilver, within the call. ZevBuyPower is what brings the
// cached record up to date.
void ZevInitBuyPower(ZevHttpWrapper& facade, StoreReply<BuyResp> onFinished, StoreError)
{
    if (onFinished)
        onFinished(FacadeState(facade).payCache->ZevGetBuyPower());
}

void ZevHttpWrapper::ZevBuySilver(int32_t count, std::function<void(const Ref<ZevBuySilverResp>&)> onFinished,
                                  Action onError)
{
    ZevHttpWrapper& facade = *this;
    auto req = MakeRef<BuyReq>();
    req->count = count;
    facade.ZevHttpRequest<BuyReq, ZevBuySilverResp>(
        Requests::BuySilver, std::move(req),
        FoldWhileAlive<ZevBuySilverResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBuySilverResp>& reply)
            {
                // Puts the cache's own record into the reply, so the callback and later readers of
                // the cache share one object. If the cache gives none back, the reply keeps its
                // own.
                if (auto cached = FacadeState(w).payCache->ZevUpdateBuySilver(reply->resp))
                    reply->resp = cached;
                FoldPlayer(FacadeState(w), reply->playerInfo);
                if (onFinished)
                    onFinished(reply);
            }),
        std::move(onError));
}

void ZevBuyPower(ZevHttpWrapper& facade, StoreReply<BuyResp> onFinished, StoreError onError)
{
    auto req = MakeRef<BuyReq>();
    req->count = 0;
    facade.ZevHttpRequest<BuyReq, BuyPowerResp>(
        Requests::BuyPower, std::move(req),
        FoldWhileAlive<BuyPowerResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<BuyPowerResp>& reply)
            {
                FacadeState(w).payCache->ZevUpdateBuyPower(reply->resp);
                FoldPlayer(FacadeState(w), reply->playerInfo);
                // Passes on the cached record, read after the update, and not the one from the
                // reply; it is the same source that ZevInitBuyPower answers from.
                if (onFinished)
                    onFinished(FacadeState(w).payCache->ZevGetBuyPower());
            }),
        std::move(onError));
}

// Buys by item name. The callback gets the reply's success flag, so its being called does not yet
// mean that the purchase went through. The player and the item are folded whatever the flag says.
void ZevBuyConsumeGood(ZevHttpWrapper& facade, const Text& itemName, int32_t count,
                       std::function<void(bool)> onFinished, StoreError onError)
{
    auto req = MakeRef<BuyConsumeGoodReq>();
    req->count = count;
    req->itemName = itemName;
    facade.ZevHttpRequest<BuyConsumeGoodReq, BuyConsumeGoodResp>(
        Requests::BuyConsumeGood, std::move(req),
        FoldWhileAlive<BuyConsumeGoodResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<BuyConsumeGoodResp>& reply)
            {
                FoldPlayer(FacadeState(w), reply->playerInfo);
                if (reply->item)
                    FacadeState(w).wuJCache->ZevUpdatePackageItem(reply->item);
                if (onFinished)
                    onFinished(reply->success);
            }),
        std::move(onError));
}

// Claims the limited-time offer of a task. The player, the items and the generals are folded in
// turn, and the callback gets the whole reply.
void ZevHttpWrapper::ZevRewardGoalTaskLimitTimeBuy(const Text& taskId,
                                                   std::function<void(const Ref<GoalTaskLimitTimeBuyResp>&)> onFinished,
                                                   Action onError)
{
    ZevHttpWrapper& facade = *this;
    auto req = MakeRef<ZevBuyOnSaleItemReq>();
    req->taskId = taskId;
    using Resp = GoalTaskLimitTimeBuyResp;
    facade.ZevHttpRequest<ZevBuyOnSaleItemReq, Resp>(
        Requests::RewardGoalTaskLimitTimeBuy, std::move(req),
        FoldWhileAlive<Resp>(facade,
                             [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<Resp>& reply)
                             {
                                 FoldPlayer(FacadeState(w), reply->playerInfo);
                                 FoldItemsSingly(FacadeState(w), reply->items);
                                 FoldGeneralsSingly(FacadeState(w), reply->infos);
                                 // One message after all the folds, so listeners find the player,
                                 // the items and the generals already updated.
                                 BroadcastStorePlayerChanged();
                                 if (onFinished)
                                     onFinished(reply);
                             }),
        std::move(onError));
}

// Asks the server whether a gift has been granted or is on offer, takes in a granted one and notes
// the offer. The caller has no error callback to pass.
void ZevcheckBuyGift(ZevHttpWrapper& facade, StoreReply<ZevCheckBuyGiftResp> onFinished)
{
    auto req = MakeRef<ServerAccept>();
    // The request names the player by id. Before the player's record is loaded the id is sent as
    // an empty text.
    req->accStr = FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->playerId : Text("");
    facade.ZevHttpRequest<ServerAccept, ZevCheckBuyGiftResp>(
        Requests::CheckBuyGift, std::move(req),
        FoldWhileAlive<ZevCheckBuyGiftResp>(
            facade,
            [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevCheckBuyGiftResp>& reply)
            {
                // Both are needed: the flag says that there is a reward and buyGiftResp carries
                // it. Otherwise the caches stay as they are and no message goes out.
                if (reply->hasRewardItem && reply->buyGiftResp)
                {
                    FoldPlayer(FacadeState(w), reply->buyGiftResp->playerInfo);
                    FoldItems(FacadeState(w), reply->buyGiftResp->items);
                    FoldGenerals(FacadeState(w), reply->buyGiftResp->wuJiangs);
                    BroadcastStorePlayerChanged();
                }
                // Set at every reply, with or without a reward, and before the callback, which can
                // therefore read the new value.
                FacadeFields(w).showBuyGift = reply->hasShowItem;
                if (onFinished)
                    onFinished(reply);
            }),
        nullptr);
}

// Folds nothing from the reply: onFinished only says that the server answered. What the gift
// contains comes in through ZevcheckBuyGift.
void ZevdoBuyGift(ZevHttpWrapper& facade, std::function<void()> onFinished)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->playerId : Text("");
    facade.ZevHttpRequest<ServerAccept, ServerAccept>(
        Requests::DoBuyGift, std::move(req),
        FoldWhileAlive<ServerAccept>(facade,
                                     [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ServerAccept>&)
                                     {
                                         if (onFinished)
                                             onFinished();
                                     }),
        nullptr);
}

// Claims the reward of a condition gift, folds the reply and, on success, reports the claim to the
// bridge as an order. The tab is held by the reply handler, because the report is filled from it
// after the answer.
void ZevBuyConditionGift(ZevHttpWrapper& facade, const Ref<ZevConditionGiftTab>& tab,
                         StoreReply<ConditionalRewardResp> onFinished, StoreError onError)
{
    // Without a tab there is no item id to send. Neither callback is called in this case, so a
    // caller must not wait for one.
    if (!tab)
    {
        LogError("ZevBuyConditionGift: no tab to claim");
        return;
    }
    auto req = MakeRef<ZevConditionGiftReq>();
    req->itemId = tab->itemId;
    facade.ZevHttpRequest<ZevConditionGiftReq, ConditionalRewardResp>(
        Requests::GetConditionalReward, std::move(req),
        FoldWhileAlive<ConditionalRewardResp>(
            facade,
            [tab, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ConditionalRewardResp>& reply)
            {
                FoldPlayer(FacadeState(w), reply->playerInfo);
                FoldItems(FacadeState(w), reply->packageItems);
                FoldGenerals(FacadeState(w), reply->infos);
                // Brings the cached gifts in line with the claim, so a callback that rebuilds the
                // gift list shows the new state. A null list in the reply changes nothing.
                ZevUpdateConditionGifts(w, reply->conditionGiftResps);
                // A refused claim is not reported, but its folds are kept and the callback still
                // runs.
                if (reply->success)
                {
                    PayOrder report;
                    report.serverId = FacadeSession(w).ZevserverDbName;
                    report.serverName = FacadeSession(w).ZevserverName;
                    // Read after the fold above, so level and VIP level are those after the claim.
                    // Without a player record these fields keep their defaults and the report
                    // still goes out.
                    if (const Ref<ZevPlayerInfo>& player = FacadeState(w).playerInfo)
                    {
                        report.playerId = player->playerId;
                        report.playerName = player->nickName;
                        report.level = player->Level;
                        report.vipLevel = player->VipLevel;
                    }
                    // The number of the order last kept in the session; the claim's reply is not
                    // asked for one.
                    report.order = FacadeSession(w).orderId;
                    report.productId = tab->itemId;
                    report.productName = tab->title1;
                    report.productText = tab->desc;
                    // The bridge takes the price as text: a price of 6.5 goes out as "6.5".
                    report.money = StoreDecimal(tab->price);
                    report.point = Text("0");
                    PayHooks::OnSubmit(report);
                }
                if (onFinished)
                    onFinished(reply);
            }),
        std::move(onError));
}
} // namespace zev
