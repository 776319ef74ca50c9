#pragma once

#include "devserver/server/handler_table.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;
class HandlerTable;
class ServerDoor;

/// One recharge product of the development server: its id, the item id the client shows, its price and gold.
struct PayProduct
{
    int32_t id = 0;
    const char* itemId = "";
    float price = 0;
    int32_t gold = 0;
    int32_t giftType = 0; // what else the item buys: 1 a month card, 2 the growth fund, 5 the lifetime card
    bool goldRow = false; // a plain gold row of the recharge window
};
inline constexpr PayProduct PayProducts[] = {{1, "gold_60", 6, 60, 0, true},
                                             {2, "gold_300", 30, 300, 0, true},
                                             {3, "month_card", 25, 300, 1},
                                             {4, "growth_fund", 98, 980, 2},
                                             {5, "lifetime_card", 198, 1980, 5},
                                             {6, "gift_daily", 6, 60},
                                             {101, "condition_101", 10, 100}, // the condition pack's tiers
                                             {102, "condition_102", 30, 300}};

/// Real-money purchases on table player_orders: "CreateOnlyOrder" and "createOrder" (a serial number for a
/// known product), "getKeshNeedfulInfo" (the signature of the session's own order), the web orders
/// "doAibeiOrder", "upOrderTopayfu" and "doUnionOrder", the receipt check "checkReceiptOrder" (accepted receipts
/// credited once and listed as confirmed; an unknown one is not listed, so the client keeps it) and "gamequit".
void RegisterPaymentHandlers(HandlerTable& table);

/// The order checks' payment part ("checkAibeiOrder", "checkSelfPayOrder", "checkBFBOrder" and "checkUnionOrder",
/// which the card handlers register around it): each paid order's gold and VIP points credited once.
[[nodiscard]] Handler PaidOrderCheck();

/// The order of that serial number is paid (as the payment platform would say); an unknown serial is an error.
[[nodiscard]] Result<void> MarkOrderPaid(Database& database, const std::string& serial);
/// The platform accepts that receipt for the product; the player who presents it first gets it.
[[nodiscard]] Result<void> AcceptReceipt(Database& database, const std::string& receipt, int32_t productId);

/// The payment and store platforms as a test plays them against the running server (which must be started).
class PaymentPlatform final
{
public:
    explicit PaymentPlatform(ServerDoor& door) : door(door) {}
    /// The payment platform reports the order of that serial number paid.
    [[nodiscard]] Result<void> MarkOrderPaid(const std::string& serial);
    /// The store platform accepts that receipt for the product.
    [[nodiscard]] Result<void> AcceptReceipt(const std::string& receipt, int32_t productId);

private:
    ServerDoor& door;
};
} // namespace zev::devserver
