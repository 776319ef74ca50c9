/*
 * Keeps the once-only claims of the events as rows of player_claims, where the row's presence is
 * the whole record. TakeEventClaim looks through EventClaimed first and inserts only when nothing
 * is found.
 */
#include "devserver/events/event_claims.h"

#include "devserver/store/database.h"

namespace zev::devserver
{
Result<bool> EventClaimed(Database& database, int64_t accountId, const std::string& zone, std::string_view kind,
                          const std::string& key)
{
    auto rows = database.Query("SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
                               {accountId, zone, std::string(kind), key});
    if (!rows)
        return rows.error();
    return !rows->empty();
}

Result<bool> EventClaimed(Database& database, const PlayerScope& player, std::string_view kind,
                          const std::string& key)
{
    return EventClaimed(database, player.accountId, player.zone, kind, key);
}

// A false result means the row was there and nothing was written; a database failure comes back as
// an error, so callers must test the result before its value and pay only on true.
Result<bool> TakeEventClaim(Database& database, const PlayerScope& player, std::string_view kind,
                            const std::string& key)
{
    auto before = EventClaimed(database, player, kind, key);
    if (!before)
        return before.error();
    if (*before)
        return false;
    if (auto kept = database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                                     {player.accountId, player.zone, std::string(kind), key});
        !kept)
        return kept.error();
    return true;
}
} // namespace zev::devserver
