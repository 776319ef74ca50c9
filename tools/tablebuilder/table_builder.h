#pragma once

#include "core/ref.h"
#include "engine/base/result.h"
#include "gamedata/tables/res_table_container.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One readable source table: column names and rows of UTF-8 cells, every row as long as the header.
struct TableSource
{
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::string file = {}; ///< where it was read from, for messages; empty for a table built in code
};

/// CSV (RFC 4180: quoted cells with "" for a quote, line breaks inside quotes, CRLF or LF). The first
/// record names the columns; blank lines are skipped. `file` names the source in errors.
[[nodiscard]] Result<TableSource> ReadCsvTable(std::string name, std::string_view text, std::string_view file = {});
/// JSON: {"columns": [names], "rows": [[cells], ...]}; a cell is a text, an integer or null (empty).
[[nodiscard]] Result<TableSource> ReadJsonTable(std::string name, std::string_view text, std::string_view file = {});
/// Every *.csv and *.json file directly in the folder, one table each, named after the file without
/// its extension, in the order of their names.
[[nodiscard]] Result<std::vector<TableSource>> ReadTableFolder(const std::filesystem::path& folder);

/// The row keys (first-column cells) that appear more than once, each once, in order of first
/// repetition. The client keeps such a table without a row index, so the builder warns about them.
[[nodiscard]] std::vector<std::string> RepeatedRowKeys(const TableSource& table);

/// What the client's readers miss in these tables (TableReaders): a table not among them, a table
/// without rows, a column not in a table's header; one message each, naming the file and the reader.
[[nodiscard]] std::vector<std::string> MissingForReaders(const std::vector<TableSource>& tables);

/// The root record of the tables, in the order given; a column's cells in row order.
[[nodiscard]] Result<Ref<ResTableContainer::ResRoot>> BuildRoot(const std::vector<TableSource>& tables);
/// The root file's bytes: the record enciphered under the table pass phrase setting.
[[nodiscard]] std::vector<uint8_t> EncodeRoot(const ResTableContainer::ResRoot& root);
/// Writes the enciphered root; the file is replaced whole or left as it was.
[[nodiscard]] Result<void> WriteRoot(const ResTableContainer::ResRoot& root, const std::filesystem::path& file);
} // namespace zev
