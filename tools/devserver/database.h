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
class Database final
{
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Creates the file (and its folder) when missing.
    [[nodiscard]] static Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    [[nodiscard]] static Result<std::unique_ptr<Database>> OpenInMemory();

    /// One statement with its parameters bound in order (the ? placeholders).
    [[nodiscard]] Result<void> Execute(std::string_view sql, const std::vector<SqlValue>& params = {});
    [[nodiscard]] Result<std::vector<SqlRow>> Query(std::string_view sql, const std::vector<SqlValue>& params = {});
    /// Fixed statements of our own without parameters, such as the schema.
    [[nodiscard]] Result<void> ExecuteScript(const std::string& sql);
    [[nodiscard]] int64_t LastInsertId() const;

private:
    struct Impl; // keeps <sqlite3.h> out of every includer
    explicit Database(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

/// Column readers that answer a default for null or another type.
[[nodiscard]] int64_t SqlInt(const SqlValue& value, int64_t defaultValue = 0);
[[nodiscard]] std::string SqlText(const SqlValue& value);
[[nodiscard]] std::vector<uint8_t> SqlBlob(const SqlValue& value);
} // namespace zev::devserver
