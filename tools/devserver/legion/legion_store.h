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

private:
    Database& database;
    std::string zone;
};
} // namespace zev::devserver
