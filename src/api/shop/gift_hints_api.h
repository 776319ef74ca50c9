#pragma once

// The gift checks of the main city's dots and gift bar, answered from the facade's pay and gift caches. A
// record or list that is absent answers false. Read-only; main thread only.

namespace zev
{
class ZevHttpWrapper;

/// Some VIP level gift item can be taken (status 1).
[[nodiscard]] bool hasUnRewardVipLevelGiftItem(const ZevHttpWrapper& facade);
/// Some cumulative-login item is not taken (status not 2) and its days are reached.
[[nodiscard]] bool ZevLeiJiLoginHint(const ZevHttpWrapper& facade);
/// Some cumulative-login item is not taken.
[[nodiscard]] bool ZevShowLeiJiLoginGift(const ZevHttpWrapper& facade);
/// Some running condition gift (time left) has a tab not taken (status not 2).
[[nodiscard]] bool ZevConditionGiftHint(const ZevHttpWrapper& facade);
/// The tomorrow gift has a tab not taken.
[[nodiscard]] bool ZevTomarrowGiftHint(const ZevHttpWrapper& facade);
/// The first-pay gift is not taken yet (received status not 2); also whether its entry shows.
[[nodiscard]] bool ZevFirstPayHint(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowFirstPayGift(const ZevHttpWrapper& facade);
/// The daily-pay and the daily-consume gift events run.
[[nodiscard]] bool ZevShowDailyPayGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowSpendGoldGift(const ZevHttpWrapper& facade);
/// The lifetime card's gift status is not 0.
[[nodiscard]] bool ShowLifeTimeCardGift(const ZevHttpWrapper& facade);

// Claim checks: something can be taken.

[[nodiscard]] bool ZevHasFirstPayGift(const ZevHttpWrapper& facade);
/// The gift is claimable, or the card has days left and is not taken today, or a welfare item is claimable.
[[nodiscard]] bool ZevHasMonthCard(const ZevHttpWrapper& facade);
[[nodiscard]] bool HasLifeTimeCard(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasVIPGift(const ZevHttpWrapper& facade);
/// The event runs and some entry is claimable.
[[nodiscard]] bool ZevHasPayGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasLookForGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasDailyPayGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasHuntSoulGift(const ZevHttpWrapper& facade);
/// The event runs and some entry or its total gift is claimable.
[[nodiscard]] bool ZevHasPayDayGift(const ZevHttpWrapper& facade);
/// The event runs and some entry is claimable, or still open while today's spent gold reaches it.
[[nodiscard]] bool ZevHasSpendGoldGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasLevelGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasLoginGift(const ZevHttpWrapper& facade);
/// True while no fund is bought (none at all included); else some bought fund has a claimable level reached.
[[nodiscard]] bool ZevHasGrowthFund(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasCaiShen(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasJuBaoPen(const ZevHttpWrapper& facade);
/// Some step not taken, with attempts left, that the five strongest generals' fight power reaches.
[[nodiscard]] bool ZevHasFightReward(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasCallOutGift(const ZevHttpWrapper& facade);
/// The reward centre's dot: its thirteen claim checks in turn, the first true one ending the walk. The
/// first-pay, daily-pay, spend-gold and ju-bao-pen gifts have their own entries and are not asked.
[[nodiscard]] bool ZevHasJiangLi(const ZevHttpWrapper& facade);

// Visibility checks.

[[nodiscard]] bool ZevShowMonthCardGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevCanReceiveMonthCardGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevMonthCardHint(const ZevHttpWrapper& facade);
[[nodiscard]] bool CanReceiveLifeCardGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevLifetimeCardHint(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowPayGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowLookForGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowPayDayGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowHuntSoulGift(const ZevHttpWrapper& facade);
/// The gift runs and the player has reached the chat.
[[nodiscard]] bool ZevShowCallOutGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowCaiShen(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowJuBaoPen(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowFightReward(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowOnlineGift(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowFreePower(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowBuyGift(const ZevHttpWrapper& facade);
} // namespace zev
