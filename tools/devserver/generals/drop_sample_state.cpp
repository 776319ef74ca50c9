/*
 * Remembers, for each account and zone, one item per sample drop kind as a row of player_claims
 * whose key is the kind's prefix followed by the item's name. Setting an item removes the row with
 * the same prefix and then inserts the new one; asking looks for the exact key. The two public
 * pairs differ in their prefix and in the sentence they return.
 */
#include "devserver/generals/drop_sample_state.h"

#include "devserver/store/sample_kind.h"
#include "devserver/store/database.h"

#include <string_view>

namespace zev::devserver
{
namespace
{
// Neither prefix begins the other, so replacing the item of one kind leaves the other kind's row
// alone.
constexpr std::string_view SpecialDropKey = "specialDrop:";
constexpr std::string_view StageDropKey = "stageDrop:";

Result<void> KeepItem(Database& database, int64_t accountId, const std::string& zone, std::string_view key,
                      const std::string& item)
{
    // Matched by its prefix and not by LIKE: an item name may hold '%' or '_'.
    if (auto cleared = database.Execute("DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
                                        "substr(key, 1, ?) = ?",
                                        {accountId, zone, std::string(SampleKind), static_cast<int64_t>(key.size()),
                                         std::string(key)});
        !cleared)
        return cleared.error();
    // This has to follow the delete, which would otherwise remove the new row too. After "a" and
    // then "b", the 12 characters of "specialDrop:" match the key "specialDrop:a", and just
    // "specialDrop:b" remains.
    if (auto kept = database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                                     {accountId, zone, std::string(SampleKind), std::string(key) + item});
        !kept)
        return kept.error();
    return {};
}

Result<bool> Kept(Database& database, int64_t accountId, const std::string& zone, std::string_view key,
                  const std::string& item)
{
    // The whole key is compared, so a kept "ab" does not answer for "a".
    auto rows = database.Query("SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
                               {accountId, zone, std::string(SampleKind), std::string(key) + item});
    if (!rows)
        return rows.error();
    return !rows->empty();
}
} // namespace

Result<std::string> SetSampleSpecialDrop(Database& database, int64_t accountId, const std::string& zone,
                                         const std::string& item)
{
    if (auto kept = KeepItem(database, accountId, zone, SpecialDropKey, item); !kept)
        return kept.error();
    return "the drop guide of \"" + item + "\" lists the table-defined source";
}

Result<bool> HasSampleSpecialDrop(Database& database, int64_t accountId, const std::string& zone,
                                  const std::string& item)
{
    return Kept(database, accountId, zone, SpecialDropKey, item);
}

Result<std::string> SetSampleStageDrop(Database& database, int64_t accountId, const std::string& zone,
                                       const std::string& item)
{
    if (auto kept = KeepItem(database, accountId, zone, StageDropKey, item); !kept)
        return kept.error();
    return "the drop guide of \"" + item + "\" lists the first chapter's stages";
}

Result<bool> HasSampleStageDrop(Database& database, int64_t accountId, const std::string& zone,
                                const std::string& item)
{
    return Kept(database, accountId, zone, StageDropKey, item);
}
} // namespace zev::devserver
