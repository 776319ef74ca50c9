#pragma once

#include "core/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One store payment waiting for the server to confirm it.
struct ZevOneOrder
{
    Text orderSN;
    Text receipt;
};

/// The local order store: store receipts waiting for the server's confirmation, kept in the per-user local
/// data under "Order" as {"allOrders":[{"orderSN":..,"receipt":..}]}. Receipts are proof of purchase: they are
/// never written to the log. Main thread only.
class ZevOrders final
{
public:
    static constexpr std::string_view Key = "Order";
    /// Where a stored text that does not parse, or fails its tamper check, is kept: its receipts may be
    /// unconfirmed purchases.
    static constexpr std::string_view UnreadableKey = "OrderUnreadable";

    std::vector<ZevOneOrder> allOrders;

    /// The stored orders; an empty store when nothing is stored. A stored text that does not parse or fails
    /// its tamper check is moved under UnreadableKey (added to what is kept there) and reported, then an
    /// empty store is answered.
    [[nodiscard]] static ZevOrders loadOrders();
    /// Writes the store under "Order" and saves the preferences to disk.
    static void save(const ZevOrders& orders);

    /// Appends the order unless one with the same receipt is stored already.
    void addOrder(const Text& orderSN, const Text& receipt);
    /// Removes the first order with that receipt; nothing when there is none.
    void deleteOrder(const Text& receipt);
    /// The first order with exactly that receipt, or none.
    [[nodiscard]] std::optional<ZevOneOrder> findOrder(const Text& receipt) const;

    [[nodiscard]] std::string ToJson() const;
    /// False when the text is not an object whose "allOrders" is an array of such objects.
    [[nodiscard]] static bool FromJson(std::string_view text, ZevOrders& into);
};
} // namespace zev
