#pragma once

// Test-only: table roots built in code, and the tables part that fixtures load them through.

#include "gamedata/tables/res_table_container.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::testing
{
struct ColumnDef
{
    std::string name;
    std::vector<std::string> cells;
};
struct TableDef
{
    std::string name;
    std::vector<ColumnDef> columns;
};

/// A table written as rows under named columns: the first cell of each row (and of the header) is the key column.
inline TableDef Rows(std::string name, std::vector<std::string> header, std::vector<std::vector<std::string>> rows)
{
    TableDef table{std::move(name), {}};
    for (size_t c = 0; c < header.size(); ++c)
    {
        ColumnDef column{header[c], {}};
        for (const auto& row : rows)
            column.cells.push_back(c < row.size() ? row[c] : std::string());
        table.columns.push_back(std::move(column));
    }
    return table;
}

inline Ref<ResTableContainer::ResRoot> MakeRoot(const std::vector<TableDef>& tables)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    for (const auto& t : tables)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        for (const auto& c : t.columns)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(c.name);
            for (const auto& cell : c.cells)
                item->value.Add(Text(cell));
            file->items.Add(item);
        }
        root->fileNames.Add(Text(t.name));
        root->files.Add(file);
    }
    return root;
}

/// The container reads the tables of this root from now on (every table reloads at once).
inline void UseTableRoot(const Ref<ResTableContainer::ResRoot>& root)
{
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

inline void UseTables(const std::vector<TableDef>& tables)
{
    UseTableRoot(MakeRoot(tables));
}

/// Undoes UseTables: no root loader, no table loaded; a fixture's TearDown calls it.
inline void DropTables()
{
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}
} // namespace zev::testing
