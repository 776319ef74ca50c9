#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One table that the client reads: its name, the columns its readers ask for by name (the row-key
/// column first), and who reads it, for messages.
struct TableRead
{
    std::string table;
    std::vector<std::string> columns;
    std::string readers;
};

/// The one list of the tables the client's readers ask for, in every layer, so that a table root can
/// be checked against all of them before anything reads it. A reader that asks for a new table or
/// column adds it here. Tables whose names the client builds from other tables' cells (the job
/// state tables from the generals' jobs, the guide steps from the guide's indexes) are expanded
/// through cellsOf, which gives the cells of a column of a table (empty when there is none).
class TableReaders final
{
public:
    using CellsOf = std::function<std::vector<std::string>(std::string_view table, std::string_view column)>;

    [[nodiscard]] static std::vector<TableRead> All(const CellsOf& cellsOf);
};
} // namespace zev
