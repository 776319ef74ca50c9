#pragma once

// Test-only: guide tables written as rows, and the table service bound to them.

#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
struct GuideRows
{
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

inline const std::vector<std::string>& StepHeader()
{
    static const std::vector<std::string> header = {"step",       "windowName", "objName", "hintCond", "hint",
                                                    "returnStep", "count",      "pause",   "sub",      "dialogName",
                                                    "skipReset",  "sound",      "doAction"};
    return header;
}

/// Binds the table service to these tables; cells missing at the end of a row are empty.
inline void UseGuideTables(const std::vector<GuideRows>& tables)
{
    std::vector<TableDef> defs;
    for (const GuideRows& t : tables)
    {
        TableDef def{t.name, {}};
        for (std::size_t c = 0; c < t.header.size(); ++c)
        {
            ColumnDef column{t.header[c], {}};
            for (const auto& row : t.rows)
                column.cells.push_back(c < row.size() ? row[c] : std::string());
            def.columns.push_back(std::move(column));
        }
        defs.push_back(std::move(def));
    }
    const auto root = MakeRoot(defs);
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

inline void ForgetGuideTables()
{
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}
} // namespace zev::testing
