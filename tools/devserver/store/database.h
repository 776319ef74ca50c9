#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zev::devserver
{
/// One value of a statement's parameter or result column: null, integer, real, text or blob.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;
using SqlRow = std::vector<SqlValue>;

/// The server's SQLite database. Outside input reaches a statement only as a bound parameter.
/// Not thread-safe: the server calls it under its own lock.
/// Thrown by a reader's statement that would write: the work it belongs to has to be done on the writer.
/// Not a std::exception, so that no handler's catch takes it for a failure.
struct WriteRefused
{
};

class Database final
{
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Creates the file (and its folder) when missing.
    [[nodiscard]] static Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    /// A connection that only reads the file a writer opened, beside the writer and other readers. A statement
    /// that would write (or a script) throws WriteRefused before it runs.
    [[nodiscard]] static Result<std::unique_ptr<Database>> OpenReader(const std::filesystem::path& file);
    [[nodiscard]] static Result<std::unique_ptr<Database>> OpenInMemory();

    /// One statement with its parameters bound in order (the ? placeholders).
    [[nodiscard]] Result<void> Execute(std::string_view sql, const std::vector<SqlValue>& params = {});
    [[nodiscard]] Result<std::vector<SqlRow>> Query(std::string_view sql, const std::vector<SqlValue>& params = {});
    /// Fixed statements of our own without parameters, such as the schema.
    [[nodiscard]] Result<void> ExecuteScript(const std::string& sql);
    [[nodiscard]] int64_t LastInsertId() const;
    /// Whether a transaction is open (a request's, or a savepoint outside one).
    [[nodiscard]] bool InTransaction() const;
    /// The time of the request being answered on this connection, in ms of the server's one clock (0 before the
    /// first): the stores that count days (a player's spending) read it, so that they follow the request's clock.
    void SetRequestTime(int64_t ms) { requestTime = ms; }
    [[nodiscard]] int64_t RequestTime() const { return requestTime; }

    /// Of a file's writer: its commits no longer copy the write-ahead log back into the file (which syncs the
    /// disk); another connection's Checkpoint does, when WalPages says the log has grown.
    void LeaveCheckpoints();
    /// The pages in the write-ahead log after the writer's last commit (0 before LeaveCheckpoints); any thread.
    [[nodiscard]] int WalPages() const;
    /// Copies what it can of the write-ahead log into the file without waiting for anyone.
    [[nodiscard]] Result<void> Checkpoint();
    /// Of a file's writer outside a transaction, with no reader in one: copies the whole log into the file and
    /// empties it, so that it starts anew.
    [[nodiscard]] Result<void> RestartLog();

private:
    struct Impl; // keeps <sqlite3.h> out of every includer
    explicit Database(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    int64_t requestTime = 0;
};

/// A named savepoint: nested inside the request's transaction, or a transaction of its own outside
/// one. Unless released, it is rolled back when it goes, so a failed step leaves nothing behind.
class Savepoint final
{
public:
    Savepoint(Database& database, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    /// Whether the savepoint could be opened; a step under one that is not open must not run.
    [[nodiscard]] const Result<void>& Opened() const { return opened; }
    /// Keeps what was written since it was opened (in the enclosing transaction, if any).
    [[nodiscard]] Result<void> Release();

private:
    Database& database;
    std::string name; // one of our own identifiers, never outside text
    Result<void> opened;
    bool done = false;
};

/// Runs `step` under a savepoint: released when it succeeds, rolled back when it fails.
template <class F> [[nodiscard]] auto InSavepoint(Database& database, std::string name, F step) -> decltype(step())
{
    Savepoint savepoint(database, std::move(name));
    if (!savepoint.Opened())
        return decltype(step())(savepoint.Opened().error());
    auto result = step();
    if (!result)
        return result;
    if (auto released = savepoint.Release(); !released)
        return decltype(step())(released.error());
    return result;
}

/// Column readers that answer a default for null or another type.
[[nodiscard]] int64_t SqlInt(const SqlValue& value, int64_t defaultValue = 0);
[[nodiscard]] std::string SqlText(const SqlValue& value);
[[nodiscard]] std::vector<uint8_t> SqlBlob(const SqlValue& value);
} // namespace zev::devserver
