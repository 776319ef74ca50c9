/*
 * Stores which activity types a player's carnival lists and reads them back, as player_claims rows
 * under the sample kind. SetSampleCarnival replaces the earlier choice, and SampleCarnivalTypes
 * finds the rows again by the same key prefix.
 */
#include "devserver/events/carnival_sample.h"

#include "devserver/store/sample_kind.h"
#include "devserver/store/database.h"

#include <charconv>
#include <string_view>

namespace zev::devserver
{
namespace
{
constexpr std::string_view CarnivalKey = "carnivalType:";
} // namespace

// Clears the stored types before writing the new ones, so an empty list undoes the choice and
// nothing of an earlier one remains.
Result<std::string> SetSampleCarnival(Database& database, int64_t accountId, const std::string& zone,
                                      const std::vector<int32_t>& types)
{
    if (auto cleared = database.Execute("DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
                                        "key LIKE ?",
                                        {accountId, zone, std::string(SampleKind), std::string(CarnivalKey) + "%"});
        !cleared)
        return cleared.error();
    std::string said;
    for (const int32_t type : types)
    {
        if (auto kept = database.Execute(
                "INSERT OR IGNORE INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                {accountId, zone, std::string(SampleKind), std::string(CarnivalKey) + std::to_string(type)});
            !kept)
            return kept.error();
        said += (said.empty() ? "" : ", ") + std::to_string(type);
    }
    return said.empty() ? std::string("the carnival lists the sample's own activities")
                        : "the carnival lists activities of the types " + said;
}

Result<std::vector<int32_t>> SampleCarnivalTypes(Database& database, int64_t accountId, const std::string& zone)
{
    auto rows = database.Query("SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key "
                               "LIKE ?",
                               {accountId, zone, std::string(SampleKind), std::string(CarnivalKey) + "%"});
    if (!rows)
        return rows.error();
    std::vector<int32_t> types;
    for (const auto& row : *rows)
    {
        const std::string key = SqlText(row[0]);
        int32_t value = 0;
        const char* last = key.data() + key.size();
        // The LIKE pattern ensures that the key is at least as long as the prefix, so the start
        // pointer stays within it. The rest must be a number to its end: "carnivalType:18" gives
        // 18, while "carnivalType:18x" is skipped.
        if (const auto [end, ec] = std::from_chars(key.data() + CarnivalKey.size(), last, value);
            ec == std::errc() && end == last)
            types.push_back(value);
    }
    return types;
}
} // namespace zev::devserver
