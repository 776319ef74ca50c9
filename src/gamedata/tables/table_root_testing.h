#pragma once

// Test-only: table roots built in code.

#include "gamedata/tables/res_table_container.h"

#include <string>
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
} // namespace zev::testing
