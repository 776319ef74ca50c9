#pragma once

#include "engine/base/result.h"

#include <cstdint>

namespace zev::devserver
{
class Database;

/// The version of the tables this server writes, kept in the database's `user_version`.
inline constexpr int64_t SchemaVersion = 50;

/// Brings the database's tables to `SchemaVersion`, once when the server opens it: each migration past
/// the stored version runs in order under a savepoint, with the version it reaches. A database of a newer
/// server is refused, and a failed migration leaves the database as it was.
[[nodiscard]] Result<void> MigrateSchema(Database& database);
/// The same, stopping at `version` (the tests' way to a database of an earlier server).
[[nodiscard]] Result<void> MigrateSchema(Database& database, int64_t version);
/// The database's stored version; 0 for a new database or one of the servers before versions.
[[nodiscard]] Result<int64_t> StoredSchemaVersion(Database& database);
} // namespace zev::devserver
