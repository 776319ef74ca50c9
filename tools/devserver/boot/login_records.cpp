/*
 * Keeps guest accounts, real-name states and guide bodies in three tables, with one SQL statement
 * per call and its values bound as parameters. Reads pass a database error on unchanged and treat
 * a missing row as a normal result: an empty optional, a default record or an empty list. Guests
 * are found by device or by account, and both lookups share one row conversion.
 */
#include "devserver/boot/login_records.h"

#include "devserver/store/database.h"

namespace zev::devserver
{
namespace
{
// Both guest queries must select account_id first and bound_digest second, since the columns are
// read by position. Rows after the first are ignored.
std::optional<GuestRecord> FirstGuest(const std::vector<SqlRow>& rows)
{
    if (rows.empty())
        return std::nullopt;
    return GuestRecord{SqlInt(rows.front()[0]), SqlText(rows.front()[1])};
}
} // namespace

Result<std::optional<GuestRecord>> LoginRecords::GuestOfDevice(std::string_view device)
{
    auto rows = database.Query("SELECT account_id, bound_digest FROM guests WHERE device = ?", {std::string(device)});
    if (!rows)
        return rows.error();
    return FirstGuest(*rows);
}

Result<std::optional<GuestRecord>> LoginRecords::GuestOfAccount(int64_t accountId)
{
    auto rows = database.Query("SELECT account_id, bound_digest FROM guests WHERE account_id = ?", {accountId});
    if (!rows)
        return rows.error();
    return FirstGuest(*rows);
}

// The insert leaves bound_digest to the column's default; Bind fills it in later.
Result<void> LoginRecords::AddGuest(std::string_view device, int64_t accountId)
{
    return database.Execute("INSERT INTO guests (device, account_id) VALUES (?, ?)", {std::string(device), accountId});
}

// In SQL an UPDATE that matches no row is not an error, so this does not tell the caller whether
// the account has a guest row.
Result<void> LoginRecords::Bind(int64_t accountId, std::string_view digest)
{
    return database.Execute("UPDATE guests SET bound_digest = ? WHERE account_id = ?",
                            {std::string(digest), accountId});
}

Result<RealNameRecord> LoginRecords::RealName(int64_t accountId)
{
    auto rows = database.Query("SELECT status, fail_count FROM real_names WHERE account_id = ?", {accountId});
    if (!rows)
        return rows.error();
    // An account without a row reads as status 0 with 0 failures, so callers need no separate case
    // for it.
    if (rows->empty())
        return RealNameRecord{};
    return RealNameRecord{static_cast<int32_t>(SqlInt(rows->front()[0])),
                          static_cast<int32_t>(SqlInt(rows->front()[1]))};
}

Result<void> LoginRecords::SetRealName(int64_t accountId, const RealNameRecord& record)
{
    // "excluded" is the row the INSERT proposed, so both columns are overwritten. The caller
    // passes the new total of failures, not an increment.
    return database.Execute("INSERT INTO real_names (account_id, status, fail_count) VALUES (?, ?, ?) "
                            "ON CONFLICT (account_id) DO UPDATE SET status = excluded.status, "
                            "fail_count = excluded.fail_count",
                            {accountId, int64_t(record.status), int64_t(record.failCount)});
}

Result<std::vector<std::pair<int32_t, std::vector<uint8_t>>>> LoginRecords::Guides(int64_t accountId)
{
    auto rows =
        database.Query("SELECT guide_index, body FROM guides WHERE account_id = ? ORDER BY guide_index", {accountId});
    if (!rows)
        return rows.error();
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> guides;
    for (const auto& row : *rows)
        guides.emplace_back(static_cast<int32_t>(SqlInt(row[0])), SqlBlob(row[1]));
    return guides;
}

Result<void> LoginRecords::SaveGuide(int64_t accountId, int32_t index, const std::vector<uint8_t>& body)
{
    return database.Execute("INSERT INTO guides (account_id, guide_index, body) VALUES (?, ?, ?) "
                            "ON CONFLICT (account_id, guide_index) DO UPDATE SET body = excluded.body",
                            {accountId, int64_t(index), body});
}
} // namespace zev::devserver
