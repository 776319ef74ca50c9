/*
 * Keeps a switch per account and zone as a row in player_claims: the row's presence means on, its
 * absence means off. The setter rewrites the row, and order signing reads it to decide whether an
 * order is paid at once.
 */
#include "devserver/shop/pay_sample_state.h"

#include "devserver/store/database.h"
#include "devserver/store/sample_kind.h"

namespace zev::devserver
{
namespace
{
constexpr const char* PlatformPaysKey = "platformPays";
} // namespace

Result<std::string> SetSamplePlatformPays(Database& database, int64_t accountId, const std::string& zone, bool on)
{
    // Deleting first serves both directions: for off it is the whole work, and for on it makes a
    // repeated call end with one row instead of two.
    if (auto cleared = database.Execute(
            "DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
            {accountId, zone, std::string(SampleKind), std::string(PlatformPaysKey)});
        !cleared)
        return cleared.error();
    if (on)
        if (auto kept = database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                                         {accountId, zone, std::string(SampleKind), std::string(PlatformPaysKey)});
            !kept)
            return kept.error();
    return std::string(on ? "the platform confirms each order handed over to it"
                          : "the platform confirms no order by itself");
}

Result<bool> SamplePlatformPays(Database& database, int64_t accountId, const std::string& zone)
{
    auto rows = database.Query(
        "SELECT COUNT(*) FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
        {accountId, zone, std::string(SampleKind), std::string(PlatformPaysKey)});
    if (!rows)
        return rows.error();
    // COUNT(*) yields one row even when nothing matches, so the first cell can be read without a
    // check for an empty result.
    return SqlInt((*rows)[0][0]) > 0;
}
} // namespace zev::devserver
