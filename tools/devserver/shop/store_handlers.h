#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// The game-currency stores and purchases on tables player_store_buys and player_buy_counts: "InitStore"
/// (the store of a type with what the player bought of it), "RefreshStore" (the store's goods on sale again
/// for its refresh price in gold), "buyStoreItem" (a good of a stored store for its price in gold, once until
/// the next refresh; status 2 with the store when it is no longer on sale), "BuyPower" and "BuySilver" (a
/// daily count of purchases, each dearer than the last, gold for stamina or silver).
void RegisterStoreHandlers(HandlerTable& table);

/// Stamina and silver purchases a day, their first price and what each buys.
inline constexpr int32_t DailyBuys = 10;
inline constexpr int32_t FirstBuyPrice = 20;
inline constexpr int32_t PowerPerBuy = 60;
inline constexpr int32_t SilverPerBuy = 10000;
inline constexpr int32_t StoreRefreshPrice = 20;
} // namespace zev::devserver
