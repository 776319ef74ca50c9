#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
class Database;

/// A legion as the server keeps it.
struct LegionRecord
{
    int32_t id = 0;
    std::string name;
    std::string flag;
    int32_t level = 1;
    int32_t exp = 0; // within the level
    std::string declaration;
    int32_t addCond = 0; // 0 applications wait, 1 anyone joins, 2 nobody
    int32_t needLevel = 1;
    bool mailSent = false;
};

/// A member of a legion; members list in the order they joined.
struct LegionMemberRecord
{
    int64_t accountId = 0;
    std::string duty; // "Chief", "SubChief" or "Soldier"
};

/// A log line; a day header has an empty content.
struct LegionLogRecord
{
    std::string date;
    std::string content;
};

/// A member's day in his legion: the duels fought and the contribution donated (0: not yet) on `day`.
struct LegionDayRecord
{
    std::string day;
    int32_t battles = 0;
    int32_t donated = 0;
};

/// A red packet of gold a member sent, split into `shares`.
struct LegionPacketRecord
{
    int32_t id = 0;
    int32_t legionId = 0;
    int64_t owner = 0;
    int32_t totalGold = 0;
    int32_t shares = 0;
};

/// Who took how much of a packet, in picking order.
struct LegionPickRecord
{
    int64_t accountId = 0;
    int32_t gold = 0;
};

/// The legions of one zone, their members, applications and log, in the server's database. Every
/// call is one statement or a few inside the request's transaction. Not thread-safe.
class LegionStore final
{
public:
    LegionStore(Database& database, std::string zone) : database(database), zone(std::move(zone)) {}

    [[nodiscard]] Result<std::optional<LegionRecord>> Find(int32_t id);
    [[nodiscard]] Result<std::vector<LegionRecord>> All();
    [[nodiscard]] Result<bool> NameTaken(std::string_view name);
    /// Stores a new legion under the next free id and gives that id.
    [[nodiscard]] Result<int32_t> Create(const LegionRecord& legion);
    [[nodiscard]] Result<void> Update(const LegionRecord& legion);

    /// The legion the account belongs to, if any.
    [[nodiscard]] Result<std::optional<int32_t>> LegionOf(int64_t accountId);
    [[nodiscard]] Result<std::string> DutyOf(int64_t accountId);
    [[nodiscard]] Result<std::vector<LegionMemberRecord>> Members(int32_t legionId);
    [[nodiscard]] Result<void> AddMember(int32_t legionId, int64_t accountId, std::string_view duty);
    [[nodiscard]] Result<void> SetDuty(int64_t accountId, std::string_view duty);
    [[nodiscard]] Result<void> RemoveMember(int64_t accountId);

    /// The legions the account has applied to, oldest first.
    [[nodiscard]] Result<std::vector<int32_t>> AppliedIds(int64_t accountId);
    [[nodiscard]] Result<std::vector<int64_t>> Applicants(int32_t legionId);
    [[nodiscard]] Result<void> AddApplication(int32_t legionId, int64_t accountId);
    [[nodiscard]] Result<void> RemoveApplication(int32_t legionId, int64_t accountId);
    [[nodiscard]] Result<void> RemoveApplicationsOf(int64_t accountId);

    /// Appends a line at `time` ("HH:MM"), preceded by a header of `day` when the log's last header differs.
    [[nodiscard]] Result<void> AddLog(int32_t legionId, std::string_view day, std::string_view time,
                                      std::string_view content);
    [[nodiscard]] Result<std::vector<LegionLogRecord>> Logs(int32_t legionId);

    /// When the account may join a legion again, in milliseconds since the epoch (0: at once).
    [[nodiscard]] Result<int64_t> RejoinAt(int64_t accountId);
    [[nodiscard]] Result<void> SetRejoinAt(int64_t accountId, int64_t when);

    /// The member's day record; a record of another day reads as a fresh one of `day`.
    [[nodiscard]] Result<LegionDayRecord> DayOf(int64_t accountId, std::string_view day);
    [[nodiscard]] Result<void> SetDay(int64_t accountId, const LegionDayRecord& record);

    /// Stores a new packet under the zone's next free id and gives that id.
    [[nodiscard]] Result<int32_t> AddPacket(int32_t legionId, int64_t owner, int32_t totalGold, int32_t shares);
    [[nodiscard]] Result<std::optional<LegionPacketRecord>> Packet(int32_t id);
    /// The owner's packets in his legion with shares left that `viewer` has not picked, oldest first.
    [[nodiscard]] Result<std::vector<int32_t>> OpenPackets(int32_t legionId, int64_t owner, int64_t viewer);
    [[nodiscard]] Result<std::vector<LegionPickRecord>> Picks(int32_t packetId);
    [[nodiscard]] Result<void> AddPick(int32_t packetId, int64_t accountId, int32_t gold);

    /// Adds to the member's contribution `jt`, which starts at `start` for a member not seen before; the new
    /// contribution.
    [[nodiscard]] Result<int32_t> AddContribution(int64_t accountId, int32_t amount, int32_t start);

private:
    Database& database;
    std::string zone;
};
} // namespace zev::devserver
