#pragma once

// The stores paid in game currencies, stamina and silver purchases, consumables, the buy-gift offer, the
// goal tasks' limited-time buy and the condition gifts, through the facade. Replies are folded into the
// caches before the callback sees them. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct BuyResp;
struct ConditionalRewardResp;
struct StoreRefreshItem;
struct StoreRefreshResp;
struct StoreResp;
struct ZevBuySilver;
struct ZevBuySilverResp;
struct ZevCheckBuyGiftResp;
struct ZevConditionGiftResp;
struct ZevConditionGiftTab;
struct ZevRewardGoalTaskLimitTimeBuy;

template <class T> using StoreReply = std::function<void(const Ref<T>&)>;
using StoreError = std::function<void()>;

// Condition gifts and the tomorrow gift.

/// The triggered list itself when it holds entries, else a new empty list.
[[nodiscard]] List<Ref<ZevConditionGiftResp>> ZevGetTrrigerConditionGift(ZevHttpWrapper& facade);
void ZevRemoveHasShowConditionGift(ZevHttpWrapper& facade);
/// A new list of the cached condition gifts (not the tomorrow gift), in cache order.
[[nodiscard]] List<Ref<ZevConditionGiftResp>> ZevGetConditionGiftResps(const ZevHttpWrapper& facade);
/// The first cached entry that is no condition gift, or none.
[[nodiscard]] Ref<ZevConditionGiftResp> ZevGetTomarrowGift(const ZevHttpWrapper& facade);
/// The condition gift for the main window's countdown: the running one that ends soonest; while none runs,
/// the last expired one, so that the countdown ends at once; none without condition gifts.
[[nodiscard]] Ref<ZevConditionGiftResp> ZevMinConditionGift(const ZevHttpWrapper& facade);
/// The secret store is open: its opening countdown has run out and its closing one has not.
[[nodiscard]] bool ZevSecretStoreTimesUp(const ZevHttpWrapper& facade);
/// Without a cached list the given one becomes the cache; otherwise each entry is copied into the cached one
/// of its giftID. An entry naming an unknown giftID is dropped with a log line.
void ZevUpdateConditionGifts(ZevHttpWrapper& facade, const List<Ref<ZevConditionGiftResp>>& list);
void ZevUpdateConditionGift(ZevHttpWrapper& facade, const Ref<ZevConditionGiftResp>& one);

// Stores.

/// "InitStore" (1110): the store is cached by its typeId; the callback is required.
void ZevInitStore(ZevHttpWrapper& facade, const Text& typeId, StoreReply<StoreResp> onFinished, StoreError onError);
/// "RefreshStore" (1110): player, then the store; the callback is required.
void ZevRefreshStore(ZevHttpWrapper& facade, const Text& typeId, StoreReply<StoreRefreshResp> onFinished,
                     StoreError onError);
/// "buyStoreItem" (1110): status 2 (the store changed meanwhile) stores only the reply's store; any other
/// status folds player, item, general, store item, fight soul and secret item. Passes the status.
void ZevbuyStoreItem(ZevHttpWrapper& facade, int32_t id, int32_t count, std::function<void(int32_t)> onFinished,
                     StoreError onError);
/// The general cache's store refresh entries of that store, in cache order.
[[nodiscard]] List<Ref<StoreRefreshItem>> ZevGetStoreRefreshItemList(const ZevHttpWrapper& facade, const Text& typeId);
/// `limitNum` of the exclusive forge state; 0 without one.
[[nodiscard]] int32_t ZevGetLimitNum(const ZevHttpWrapper& facade);

// Stamina, silver, consumables.

void ZevInitBuySilver(ZevHttpWrapper& facade, StoreReply<ZevBuySilver> onFinished, StoreError onError);
void ZevInitBuyPower(ZevHttpWrapper& facade, StoreReply<BuyResp> onFinished, StoreError onError);
// "BuySilver" is the facade's member ZevHttpWrapper::ZevBuySilver: a free function of that name would hide
// the record of the same name.
/// "BuyPower" (1110): the state is cached; player; passes the cached state.
void ZevBuyPower(ZevHttpWrapper& facade, StoreReply<BuyResp> onFinished, StoreError onError);
/// "BuyConsumeGood" (1110): player, the item; passes success.
void ZevBuyConsumeGood(ZevHttpWrapper& facade, const Text& itemName, int32_t count,
                       std::function<void(bool)> onFinished, StoreError onError);

// Offers.

// "RewardGoalTaskLimitTimeBuy " is the facade's member ZevHttpWrapper::ZevRewardGoalTaskLimitTimeBuy, for the
// same reason.
using GoalTaskLimitTimeBuyResp = ZevRewardGoalTaskLimitTimeBuy;
/// "checkBuyGift" (1111, no error callback): with rewards the player, items and generals, then message 134;
/// always `showBuyGift` = `hasShowItem`.
void ZevcheckBuyGift(ZevHttpWrapper& facade, StoreReply<ZevCheckBuyGiftResp> onFinished);
/// "DoBuyGift" (1111, no error callback); the callback is required.
void ZevdoBuyGift(ZevHttpWrapper& facade, std::function<void()> onFinished);
/// "getConditionalReward" (1111): claims a bought tab's (or the tomorrow gift's) reward; player, items,
/// generals, the condition gifts; with success the purchase is reported to the bridge.
void ZevBuyConditionGift(ZevHttpWrapper& facade, const Ref<ZevConditionGiftTab>& tab,
                         StoreReply<ConditionalRewardResp> onFinished, StoreError onError);
} // namespace zev
