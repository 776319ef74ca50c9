#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev::devserver
{
/// The quick buys' rules: what one power purchase gives, the money tree's prices, and the daily gift's product.
namespace QuickBuyRules
{
inline constexpr int32_t PowerPerBuy = 120;
inline constexpr int32_t PowerFirstPrice = 50; // the n-th purchase of a day costs n times this
inline constexpr int32_t SilverPerShake = 2000;
inline constexpr int32_t ShakePrice = 10;
inline constexpr int32_t TenShakesOldPrice = 100;
inline constexpr int32_t TenShakesPrice = 90;
inline constexpr int32_t MaxVipRow = 10;
/// The day's power purchases and shakes at a VIP level.
[[nodiscard]] constexpr int32_t PowerBuys(int32_t vip) { return 3 + vip; }
[[nodiscard]] constexpr int32_t Shakes(int32_t vip) { return 20 + 10 * vip; }
/// The daily buy gift is this recharge product (see PayProducts).
inline constexpr int32_t GiftProductId = 6;
inline constexpr const char* GiftRewardItem = "item_cailiao_1";
inline constexpr int32_t GiftRewardCount = 5;
inline constexpr int32_t GiftRewardSilver = 10000;
} // namespace QuickBuyRules

/// The quick buys, each for the session's player: "BuyPower" and "BuySilver" (1 or 10 shakes, each with a crit
/// drawn from a generator seeded by the player, the day and the shake) within the day's counts of the VIP row,
/// kept per server day in player_quick_buys; "BuyConsumeGood" at the rule record's consumable prices;
/// "checkBuyGift" (the day's gift on offer until granted; an order of the gift paid and checked is granted once)
/// and "DoBuyGift". The day is the request's clock's, counted in UTC.
void RegisterQuickBuyHandlers(HandlerTable& table);

/// The main data's part: the VIP rows, the consumable prices and the money tree's unlock in the rule record,
/// and the power and silver states of the day of `now` (ms).
[[nodiscard]] Result<void> AddQuickBuyMainData(Database& database, int64_t accountId, const std::string& zone,
                                               const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);
} // namespace zev::devserver
