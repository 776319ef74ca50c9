/*
 * Keeps store receipts that await confirmation as one JSON text in the checked per-player
 * preferences. loadOrders turns that text into a list, addOrder and deleteOrder change the list in
 * memory only, and save writes it back whole. A text that cannot be used is moved to a second key
 * first, so a later save cannot overwrite it. The key carries the current user and zone, so a load
 * and its save must run under the same ones.
 */
#include "gamedata/prefs/zev_orders.h"

#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zev
{
std::string ZevOrders::ToJson() const
{
    // Starts as an array, so that an empty list is written as {"allOrders":[]}, which FromJson
    // accepts; a default json value would be written as null.
    nlohmann::json orders = nlohmann::json::array();
    for (const ZevOneOrder& order : allOrders)
        orders.push_back({{"orderSN", order.orderSN.IsNull() ? std::string() : order.orderSN.str()},
                          {"receipt", order.receipt.IsNull() ? std::string() : order.receipt.str()}});
    return nlohmann::json{{"allOrders", orders}}.dump();
}

bool ZevOrders::FromJson(std::string_view text, ZevOrders& into)
{
    // The false turns off exceptions: a malformed text comes back as a discarded value.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return false;
    const auto list = parsed.find("allOrders");
    if (list == parsed.end() || !list->is_array())
        return false;
    // Filled apart from the target, so a bad entry halfway leaves the target untouched. loadOrders
    // relies on this when it returns its still empty list after a failure.
    ZevOrders read;
    for (const nlohmann::json& entry : *list)
    {
        if (!entry.is_object())
            return false;
        const auto sn = entry.find("orderSN");
        const auto receipt = entry.find("receipt");
        // A missing orderSN becomes an empty text, but a missing or non-string receipt refuses the
        // whole list. With receipts "a" and 5, nothing is read and the raw text, "a" included, is
        // kept aside.
        if ((sn != entry.end() && !sn->is_string()) || receipt == entry.end() || !receipt->is_string())
            return false;
        read.allOrders.push_back(
            {Text(sn != entry.end() ? sn->get<std::string>() : std::string()), Text(receipt->get<std::string>())});
    }
    into = std::move(read);
    return true;
}

ZevOrders ZevOrders::loadOrders()
{
    ZevOrders orders;
    std::string stored = LocalPlayerData::GetString(Key, "");
    const char* why = "does not parse";
    if (stored.empty())
    {
        // A text whose tamper check fails reads as empty; it may still hold purchases the server has not
        // confirmed, so it is kept aside like one that does not parse rather than overwritten by the next save.
        const std::string fullKey = LocalPlayerData::GetKey(Key);
        // The empty answer has several causes, so the raw store is asked: an absent key or a truly
        // empty text is just an empty list.
        if (!Prefs::HasKey(fullKey) || Prefs::GetString(fullKey).empty())
            return orders;
        stored = Prefs::GetString(fullKey);
        why = "fails its check";
    }
    else if (FromJson(stored, orders))
        return orders;
    std::string kept = LocalPlayerData::GetString(UnreadableKey, "");
    // Earlier texts stay in front, one newline between them: "A" kept and "B" stored gives "A\nB".
    kept += kept.empty() ? stored : "\n" + stored;
    LocalPlayerData::SetString(UnreadableKey, Text(kept));
    // Removed only after the copy is written; if it stayed, each further load would append the
    // same text again.
    LocalPlayerData::DeleteKey(Key);
    LocalPlayerData::SaveToDisk();
    LogError(std::string("ZevOrders: the stored order list ") + why + "; it is kept under \"" +
             std::string(UnreadableKey) + "\" and an empty list is used");
    return orders;
}

void ZevOrders::save(const ZevOrders& orders)
{
    LocalPlayerData::SetString(Key, Text(orders.ToJson()));
    LocalPlayerData::SaveToDisk();
}

void ZevOrders::addOrder(const Text& orderSN, const Text& receipt)
{
    // Only the receipt decides: adding a known one with another orderSN changes nothing, and the
    // first orderSN stays.
    const bool known = std::any_of(allOrders.begin(), allOrders.end(),
                                   [&](const ZevOneOrder& order) { return order.receipt == receipt; });
    if (!known)
        allOrders.push_back({orderSN, receipt});
}

void ZevOrders::deleteOrder(const Text& receipt)
{
    const auto it = std::find_if(allOrders.begin(), allOrders.end(),
                                 [&](const ZevOneOrder& order) { return order.receipt == receipt; });
    // Takes out one match per call. FromJson does not drop repeated receipts, so a loaded list can
    // hold a second one that stays.
    if (it != allOrders.end())
        allOrders.erase(it);
}
std::optional<ZevOneOrder> ZevOrders::findOrder(const Text& receipt) const
{
    for (const ZevOneOrder& order : allOrders)
        if (order.receipt == receipt)
            return order;
    return std::nullopt;
}
} // namespace zev
