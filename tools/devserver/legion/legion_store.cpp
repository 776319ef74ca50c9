/*
 * Reads and writes the legion tables with SQL: legions, members, applications, logs, rejoin times,
 * daily counts, red packets and contribution. Each statement is bound to the store's zone, so the
 * same id in two zones means two different things. Query errors are passed on to the caller, while
 * a missing row is a normal result: an empty optional, an empty list or a default value. The rules
 * of the game, such as limits and who may join, are left to the callers. Order is kept by counters
 * made as the highest value plus one, not by clock times.
 */
#include "devserver/legion/legion_store.h"

#include "devserver/store/database.h"

#include <utility>

namespace zev::devserver
{
namespace
{
// Reads by position, so the indexes must follow the column order of LegionColumns; a column added
// in the middle there shifts all the later ones here.
LegionRecord LegionOfRow(const SqlRow& row)
{
    LegionRecord legion;
    legion.id = static_cast<int32_t>(SqlInt(row.at(0)));
    legion.name = SqlText(row.at(1));
    legion.flag = SqlText(row.at(2));
    legion.level = static_cast<int32_t>(SqlInt(row.at(3)));
    legion.exp = static_cast<int32_t>(SqlInt(row.at(4)));
    legion.declaration = SqlText(row.at(5));
    legion.addCond = static_cast<int32_t>(SqlInt(row.at(6)));
    legion.needLevel = static_cast<int32_t>(SqlInt(row.at(7)));
    legion.mailSent = SqlInt(row.at(8)) != 0;
    return legion;
}

// The trailing space matters: Find and All append their WHERE directly to this text.
constexpr const char* LegionColumns =
    "SELECT id, name, flag, level, exp, declaration, add_cond, need_level, mail_sent FROM legions ";

// Rows of one column as integers.
template <class T> Result<std::vector<T>> Column(Result<std::vector<SqlRow>> rows)
{
    // Takes the query's Result whole, so callers can hand over Query's return value and a failure
    // passes through.
    if (!rows)
        return rows.error();
    std::vector<T> out;
    for (const SqlRow& row : *rows)
        out.push_back(static_cast<T>(SqlInt(row.at(0))));
    return out;
}
} // namespace

Result<std::optional<LegionRecord>> LegionStore::Find(int32_t id)
{
    auto rows = database.Query(std::string(LegionColumns) + "WHERE zone = ? AND id = ?", {zone, int64_t{id}});
    if (!rows)
        return rows.error();
    // No such legion in this zone is a success with an empty optional; only a failed query is an
    // error.
    if (rows->empty())
        return std::optional<LegionRecord>();
    return std::optional<LegionRecord>(LegionOfRow(rows->front()));
}

Result<std::vector<LegionRecord>> LegionStore::All()
{
    auto rows = database.Query(std::string(LegionColumns) + "WHERE zone = ? ORDER BY id", {zone});
    if (!rows)
        return rows.error();
    std::vector<LegionRecord> legions;
    for (const SqlRow& row : *rows)
        legions.push_back(LegionOfRow(row));
    return legions;
}

Result<bool> LegionStore::NameTaken(std::string_view name)
{
    auto rows = database.Query("SELECT COUNT(*) FROM legions WHERE zone = ? AND name = ?", {zone, std::string(name)});
    if (!rows)
        return rows.error();
    // COUNT(*) yields one row even when nothing matches, so at(0) needs no check for an empty
    // result.
    return SqlInt(rows->at(0).at(0)) > 0;
}

// Stores a new legion under an id chosen here and returns that id; the id in the given record is
// ignored. A zone without legions starts at 1, and one whose highest id is 7 gets 8. The chief is
// not added: the caller follows up with AddMember.
Result<int32_t> LegionStore::Create(const LegionRecord& legion)
{
    auto rows = database.Query("SELECT COALESCE(MAX(id), 0) + 1 FROM legions WHERE zone = ?", {zone});
    if (!rows)
        return rows.error();
    const auto id = static_cast<int32_t>(SqlInt(rows->at(0).at(0)));
    LegionRecord stored = legion;
    stored.id = id;
    if (auto made = database.Execute("INSERT INTO legions (zone, id, name, flag, level, exp, declaration, add_cond, "
                                     "need_level, mail_sent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                     {zone, int64_t{id}, stored.name, stored.flag, int64_t{stored.level},
                                      int64_t{stored.exp}, stored.declaration, int64_t{stored.addCond},
                                      int64_t{stored.needLevel}, int64_t{stored.mailSent ? 1 : 0}});
        !made)
        return made.error();
    return id;
}

// Overwrites all the columns but zone and id, so pass a record that came from Find and was then
// changed; a record filled in part would wipe the rest. An id unknown in the zone matches no row
// and changes nothing.
Result<void> LegionStore::Update(const LegionRecord& legion)
{
    return database.Execute("UPDATE legions SET name = ?, flag = ?, level = ?, exp = ?, declaration = ?, add_cond = ?, "
                            "need_level = ?, mail_sent = ? WHERE zone = ? AND id = ?",
                            {legion.name, legion.flag, int64_t{legion.level}, int64_t{legion.exp}, legion.declaration,
                             int64_t{legion.addCond}, int64_t{legion.needLevel}, int64_t{legion.mailSent ? 1 : 0}, zone,
                             int64_t{legion.id}});
}

// Membership is looked up by account, not by legion. Callers have to tell apart a failed query, an
// empty optional for a player in no legion, and an id.
Result<std::optional<int32_t>> LegionStore::LegionOf(int64_t accountId)
{
    auto rows =
        database.Query("SELECT legion_id FROM legion_members WHERE zone = ? AND account_id = ?", {zone, accountId});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<int32_t>();
    return std::optional<int32_t>(static_cast<int32_t>(SqlInt(rows->front().at(0))));
}

Result<std::string> LegionStore::DutyOf(int64_t accountId)
{
    auto rows = database.Query("SELECT duty FROM legion_members WHERE zone = ? AND account_id = ?", {zone, accountId});
    if (!rows)
        return rows.error();
    // An account without a member row has an empty duty, which is not reported as an error.
    return rows->empty() ? std::string() : SqlText(rows->front().at(0));
}

Result<std::vector<LegionMemberRecord>> LegionStore::Members(int32_t legionId)
{
    auto rows = database.Query("SELECT account_id, duty FROM legion_members WHERE zone = ? AND legion_id = ? "
                               "ORDER BY joined",
                               {zone, int64_t{legionId}});
    if (!rows)
        return rows.error();
    std::vector<LegionMemberRecord> members;
    for (const SqlRow& row : *rows)
        members.push_back({SqlInt(row.at(0)), SqlText(row.at(1))});
    return members;
}

// The joined value is one more than the highest in the whole zone, not in the legion. If members
// of two legions hold 1 to 5, the next one gets 6 whichever he joins, and Members still sorts each
// legion correctly. Whether the account is in a legion already is for the caller to ask, as
// JoinLegion does with LegionOf.
Result<void> LegionStore::AddMember(int32_t legionId, int64_t accountId, std::string_view duty)
{
    return database.Execute("INSERT INTO legion_members (zone, account_id, legion_id, duty, joined) VALUES "
                            "(?, ?, ?, ?, (SELECT COALESCE(MAX(joined), 0) + 1 FROM legion_members WHERE zone = ?))",
                            {zone, accountId, int64_t{legionId}, std::string(duty), zone});
}

Result<void> LegionStore::SetDuty(int64_t accountId, std::string_view duty)
{
    return database.Execute("UPDATE legion_members SET duty = ? WHERE zone = ? AND account_id = ?",
                            {std::string(duty), zone, accountId});
}

// Deletes the member row alone. The rejoin time is a separate step through SetRejoinAt, and open
// applications go through RemoveApplicationsOf.
Result<void> LegionStore::RemoveMember(int64_t accountId)
{
    return database.Execute("DELETE FROM legion_members WHERE zone = ? AND account_id = ?", {zone, accountId});
}

// Oldest application first, by the applied counter. Applicants gives the same table seen from the
// legion's side.
Result<std::vector<int32_t>> LegionStore::AppliedIds(int64_t accountId)
{
    return Column<int32_t>(
        database.Query("SELECT legion_id FROM legion_applications WHERE zone = ? AND account_id = ? ORDER BY applied",
                       {zone, accountId}));
}

Result<std::vector<int64_t>> LegionStore::Applicants(int32_t legionId)
{
    return Column<int64_t>(
        database.Query("SELECT account_id FROM legion_applications WHERE zone = ? AND legion_id = ? ORDER BY applied",
                       {zone, int64_t{legionId}}));
}

Result<void> LegionStore::AddApplication(int32_t legionId, int64_t accountId)
{
    // OR IGNORE skips an insert that hits a uniqueness constraint instead of failing. The applied
    // counter runs over the whole zone, so it orders both a player's applications and a legion's
    // applicants.
    return database.Execute("INSERT OR IGNORE INTO legion_applications (zone, legion_id, account_id, applied) VALUES "
                            "(?, ?, ?, (SELECT COALESCE(MAX(applied), 0) + 1 FROM legion_applications WHERE zone = ?))",
                            {zone, int64_t{legionId}, accountId, zone});
}

Result<void> LegionStore::RemoveApplication(int32_t legionId, int64_t accountId)
{
    return database.Execute("DELETE FROM legion_applications WHERE zone = ? AND legion_id = ? AND account_id = ?",
                            {zone, int64_t{legionId}, accountId});
}

// Withdraws the player's applications to all legions of the zone at once, where RemoveApplication
// takes back a single one.
Result<void> LegionStore::RemoveApplicationsOf(int64_t accountId)
{
    return database.Execute("DELETE FROM legion_applications WHERE zone = ? AND account_id = ?", {zone, accountId});
}

// Appends an entry to the legion's log, with a header line in front whenever the day changes. A
// header has the day in its date column, an entry the time. The first entry of a day thus adds two
// lines, (day) and (time, content), and a second one on that day adds just its own.
Result<void> LegionStore::AddLog(int32_t legionId, std::string_view day, std::string_view time,
                                 std::string_view content)
{
    // Fetches the newest header only, as the day in it is the day the log has reached.
    auto last = database.Query("SELECT date FROM legion_logs WHERE zone = ? AND legion_id = ? AND content = '' "
                               "ORDER BY line DESC LIMIT 1",
                               {zone, int64_t{legionId}});
    if (!last)
        return last.error();
    // Each call takes the legion's next line number, so the header has to be appended before its
    // entry to be listed above it by Logs.
    const auto append = [&](std::string_view date, std::string_view text)
    {
        return database.Execute(
            "INSERT INTO legion_logs (zone, legion_id, line, date, content) VALUES (?, ?, (SELECT COALESCE(MAX(line), "
            "0) + 1 FROM legion_logs WHERE zone = ? AND legion_id = ?), ?, ?)",
            {zone, int64_t{legionId}, zone, int64_t{legionId}, std::string(date), std::string(text)});
    };
    if (last->empty() || SqlText(last->front().at(0)) != day)
        if (auto header = append(day, ""); !header)
            return header;
    return append(time, content);
}

Result<std::vector<LegionLogRecord>> LegionStore::Logs(int32_t legionId)
{
    auto rows = database.Query("SELECT date, content FROM legion_logs WHERE zone = ? AND legion_id = ? ORDER BY line",
                               {zone, int64_t{legionId}});
    if (!rows)
        return rows.error();
    std::vector<LegionLogRecord> logs;
    for (const SqlRow& row : *rows)
        logs.push_back({SqlText(row.at(0)), SqlText(row.at(1))});
    return logs;
}

Result<int64_t> LegionStore::RejoinAt(int64_t accountId)
{
    auto rows =
        database.Query("SELECT rejoin_at FROM legion_leaves WHERE zone = ? AND account_id = ?", {zone, accountId});
    if (!rows)
        return rows.error();
    // Without a row the answer is 0, a time long past, so a player who never had one set isn't
    // held back.
    return rows->empty() ? int64_t{0} : SqlInt(rows->front().at(0));
}

Result<void> LegionStore::SetRejoinAt(int64_t accountId, int64_t when)
{
    return database.Execute("INSERT OR REPLACE INTO legion_leaves (zone, account_id, rejoin_at) VALUES (?, ?, ?)",
                            {zone, accountId, when});
}

// Returns the player's counts for the given day. The stored row counts only if it bears that same
// day; otherwise the record keeps its default counts. Nothing has to be cleared at midnight: a row
// of yesterday with 3 battles is simply not taken over today.
Result<LegionDayRecord> LegionStore::DayOf(int64_t accountId, std::string_view day)
{
    auto rows = database.Query("SELECT day, battles, donated FROM legion_member_days WHERE zone = ? AND account_id = ?",
                               {zone, accountId});
    if (!rows)
        return rows.error();
    LegionDayRecord record;
    record.day = std::string(day);
    if (!rows->empty() && SqlText(rows->front().at(0)) == day)
    {
        record.battles = static_cast<int32_t>(SqlInt(rows->front().at(1)));
        record.donated = static_cast<int32_t>(SqlInt(rows->front().at(2)));
    }
    return record;
}

// Replaces both counts together, so a caller who raises one of them should start from the record
// DayOf returned, or the other is lost.
Result<void> LegionStore::SetDay(int64_t accountId, const LegionDayRecord& record)
{
    return database.Execute("INSERT OR REPLACE INTO legion_member_days (zone, account_id, day, battles, donated) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {zone, accountId, record.day, int64_t{record.battles}, int64_t{record.donated}});
}

// Packet ids are numbered across the zone, not per legion, which is why Packet and Picks need no
// legion id. The gold and the shares are stored as given; dividing them is up to whoever calls
// AddPick.
Result<int32_t> LegionStore::AddPacket(int32_t legionId, int64_t owner, int32_t totalGold, int32_t shares)
{
    auto rows = database.Query("SELECT COALESCE(MAX(packet_id), 0) + 1 FROM legion_packets WHERE zone = ?", {zone});
    if (!rows)
        return rows.error();
    const auto id = static_cast<int32_t>(SqlInt(rows->at(0).at(0)));
    if (auto made = database.Execute("INSERT INTO legion_packets (zone, packet_id, legion_id, owner, total_gold, "
                                     "shares) VALUES (?, ?, ?, ?, ?, ?)",
                                     {zone, int64_t{id}, int64_t{legionId}, owner, int64_t{totalGold},
                                      int64_t{shares}});
        !made)
        return made.error();
    return id;
}

Result<std::optional<LegionPacketRecord>> LegionStore::Packet(int32_t id)
{
    auto rows = database.Query("SELECT packet_id, legion_id, owner, total_gold, shares FROM legion_packets "
                               "WHERE zone = ? AND packet_id = ?",
                               {zone, int64_t{id}});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<LegionPacketRecord>();
    const SqlRow& row = rows->front();
    return std::optional<LegionPacketRecord>(LegionPacketRecord{
        static_cast<int32_t>(SqlInt(row.at(0))), static_cast<int32_t>(SqlInt(row.at(1))), SqlInt(row.at(2)),
        static_cast<int32_t>(SqlInt(row.at(3))), static_cast<int32_t>(SqlInt(row.at(4)))});
}

// Lists the owner's packets that the viewer can still open. Two conditions apply: fewer picks than
// shares, and no pick by the viewer himself. A packet of 3 shares with 2 picks is still listed for
// a third member but not for the two who picked; after the third pick it is listed for nobody.
Result<std::vector<int32_t>> LegionStore::OpenPackets(int32_t legionId, int64_t owner, int64_t viewer)
{
    return Column<int32_t>(database.Query(
        "SELECT p.packet_id FROM legion_packets p WHERE p.zone = ? AND p.legion_id = ? AND p.owner = ? "
        "AND (SELECT COUNT(*) FROM legion_packet_picks k WHERE k.zone = p.zone AND k.packet_id = p.packet_id) < p.shares "
        "AND NOT EXISTS (SELECT 1 FROM legion_packet_picks k WHERE k.zone = p.zone AND k.packet_id = p.packet_id "
        "AND k.account_id = ?) ORDER BY p.packet_id",
        {zone, int64_t{legionId}, owner, viewer}));
}

// In the order the shares were taken. The number of records is the number of shares gone, and
// their gold added up is what has been paid out.
Result<std::vector<LegionPickRecord>> LegionStore::Picks(int32_t packetId)
{
    auto rows = database.Query("SELECT account_id, gold FROM legion_packet_picks WHERE zone = ? AND packet_id = ? "
                               "ORDER BY picked",
                               {zone, int64_t{packetId}});
    if (!rows)
        return rows.error();
    std::vector<LegionPickRecord> picks;
    for (const SqlRow& row : *rows)
        picks.push_back({SqlInt(row.at(0)), static_cast<int32_t>(SqlInt(row.at(1)))});
    return picks;
}

// Records a share that the caller has worked out; it neither adds the gold to the player nor
// compares the picks with the packet's shares. The picked counter starts at 1 for each packet and
// gives Picks its order.
Result<void> LegionStore::AddPick(int32_t packetId, int64_t accountId, int32_t gold)
{
    return database.Execute(
        "INSERT INTO legion_packet_picks (zone, packet_id, account_id, gold, picked) VALUES (?, ?, ?, ?, "
        "(SELECT COALESCE(MAX(picked), 0) + 1 FROM legion_packet_picks WHERE zone = ? AND packet_id = ?))",
        {zone, int64_t{packetId}, accountId, int64_t{gold}, zone, int64_t{packetId}});
}

// Adds to the player's contribution and returns the new total. The start value counts only when
// the player has no row yet: with start 500 and amount 30 the first call stores 530, and a second
// one adds 30 to make 560, whatever start it passes. On such an update the row's other columns
// stay as they are.
Result<int32_t> LegionStore::AddContribution(int64_t accountId, int32_t amount, int32_t start)
{
    if (auto added = database.Execute(
            "INSERT INTO legion_tech_players (zone, account_id, jt, day, contribution_used, gold_used, researches) "
            "VALUES (?, ?, ?, '', 0, 0, 0) ON CONFLICT (zone, account_id) DO UPDATE SET jt = jt + ?",
            {zone, accountId, int64_t{start} + amount, int64_t{amount}});
        !added)
        return added.error();
    // The total is read back because the statement above may have inserted or updated, and only
    // the stored row tells which sum came out.
    auto rows =
        database.Query("SELECT jt FROM legion_tech_players WHERE zone = ? AND account_id = ?", {zone, accountId});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt(rows->front().at(0)));
}
} // namespace zev::devserver
