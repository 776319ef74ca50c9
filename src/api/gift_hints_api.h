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
} // namespace zev
