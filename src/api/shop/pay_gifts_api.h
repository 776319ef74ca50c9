#pragma once

// The rewards of paying and spending through the facade: the activity gifts of paying, the month and lifetime
// cards, the VIP gifts, the first-pay gift, the growth fund and the small daily-pay gift. Claims fold their
// replies into the pay cache, the player record, the generals and the items before the callback; reads
// answer from the pay cache. Each activity claim sends the cached state's activityID. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct DayPayLittleRewardResp;
struct LifeTimeCardResp;
struct RewardLifeTimeCardGiftResp;
struct RewardLifeTimeCardResp;
struct ZevDailyPayGiftResp;
struct ZevDayPayLittleResp;
struct ZevFirstPayGiftResp;
struct ZevGiftItem;
struct ZevGrowthFundLevelItem;
struct ZevGrowthFundResp;
struct ZevMonthCardResp;
struct ZevPayDayGiftResp;
struct ZevPayGiftResp;
struct ZevRewardFirstPayGiftResp;
struct ZevRewardGrowthFundResp;
struct ZevRewardMonthCardGiftResp;
struct ZevRewardMonthCardResp;
struct ZevRewardVIPGiftResp;
struct ZevRewardWelfareResp;
struct ZevSpendGoldGiftResp;
struct ZevVIPGiftResp;
struct ZevVIPLevelGiftItem;

template <class T> using GiftReply = std::function<void(const Ref<T>&)>;
using GiftDone = std::function<void(bool)>;
using GiftError = std::function<void()>;

// Claims (all 1111, each passing the caller's error callback).

void ZevGetPayGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError);
/// With totalGift the reply's gift becomes the pay-day total gift, else it is merged into the list.
void ZevGetPayDayGift(ZevHttpWrapper& facade, int32_t giftId, bool totalGift, GiftDone onFinished, GiftError onError);
void ZevGetDailyPayGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError);
void ZevGetSpendGoldGift(ZevHttpWrapper& facade, int32_t giftId, GiftDone onFinished, GiftError onError);
void RefreshLifeTimeCard(ZevHttpWrapper& facade, GiftReply<LifeTimeCardResp> onFinished, GiftError onError);
void GetLifeTimeCard(ZevHttpWrapper& facade, GiftReply<RewardLifeTimeCardResp> onFinished, GiftError onError);
void GetLifeTimeCardGift(ZevHttpWrapper& facade, GiftReply<RewardLifeTimeCardGiftResp> onFinished, GiftError onError);
void ZevRefreshMonthCard(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished, GiftError onError);
void ZevGetMonthCard(ZevHttpWrapper& facade, const Text& cardId, GiftReply<ZevRewardMonthCardResp> onFinished,
                     GiftError onError);
void ZevGetMonthCardGift(ZevHttpWrapper& facade, GiftReply<ZevRewardMonthCardGiftResp> onFinished, GiftError onError);
void ZevGetWelfareReward(ZevHttpWrapper& facade, int32_t welfareId, GiftReply<ZevRewardWelfareResp> onFinished,
                         GiftError onError);
void ZevRewardVIPGift(ZevHttpWrapper& facade, GiftReply<ZevRewardVIPGiftResp> onFinished, GiftError onError);
/// Also broadcasts message 134.
void ZevRewardVIPLevelGift(ZevHttpWrapper& facade, int32_t vipLevel, GiftDone onFinished, GiftError onError);
void ZevGetFirstPayGift(ZevHttpWrapper& facade, GiftReply<ZevRewardFirstPayGiftResp> onFinished, GiftError onError);
void ZevRewardGrowthFund(ZevHttpWrapper& facade, const Text& fundId, int32_t level,
                         GiftReply<ZevRewardGrowthFundResp> onFinished, GiftError onError);
/// With success the cached item of that id is marked received (2).
void ZevGetDayPayLittleReward(ZevHttpWrapper& facade, int32_t itemId, GiftReply<DayPayLittleRewardResp> onFinished,
                              GiftError onError);

// Reads of the pay cache.

void ZevPayGift(ZevHttpWrapper& facade, GiftReply<ZevPayGiftResp> onFinished);
void ZevPayDayGift(ZevHttpWrapper& facade, GiftReply<ZevPayDayGiftResp> onFinished);
void ZevDailyPayGift(ZevHttpWrapper& facade, GiftReply<ZevDailyPayGiftResp> onFinished);
/// Today's spent gold becomes every gift's progress; a gift not yet reached whose target it meets turns
/// claimable.
void ZevSpendGoldGift(ZevHttpWrapper& facade, GiftReply<ZevSpendGoldGiftResp> onFinished);
void InitLifeTimeCard(ZevHttpWrapper& facade, GiftReply<LifeTimeCardResp> onFinished);
void ZevInitMonthCard(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished);
/// The month card with its welfare items in reward order (key needCount).
void ZevInitWelfareReward(ZevHttpWrapper& facade, GiftReply<ZevMonthCardResp> onFinished);
void ZevInitVIPGift(ZevHttpWrapper& facade, GiftReply<ZevVIPGiftResp> onFinished);
/// The cached VIP level gifts, sorted in place in reward order (key vipLevel).
[[nodiscard]] List<Ref<ZevVIPLevelGiftItem>> ZevGetVIPLevelGiftItems(ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevVIPLevelGiftItem> ZevGetVIPLevelGiftItem(const ZevHttpWrapper& facade, int32_t vipLevel);
void ZevFirstPayGift(ZevHttpWrapper& facade, GiftReply<ZevFirstPayGiftResp> onFinished);
/// The first recharge item of the growth fund (giftType 2), or none.
[[nodiscard]] Ref<ZevGiftItem> ZevGetGrowthFundGiftItem(const ZevHttpWrapper& facade);
void ZevInitGrowthFund(ZevHttpWrapper& facade, GiftReply<ZevGrowthFundResp> onFinished);
/// The current fund's levels in reward order (key level); a fund handed in becomes the current fund.
[[nodiscard]] List<Ref<ZevGrowthFundLevelItem>> ZevGetGrowthFundItems(ZevHttpWrapper& facade,
                                                                      const Ref<ZevGrowthFundResp>& fund);
/// The callback is required.
void ZevInitDayPayLittle(ZevHttpWrapper& facade, GiftReply<ZevDayPayLittleResp> onFinished);
} // namespace zev
