#pragma once

// Test-only: guide tables written as rows, and the table service bound to them.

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
        defs.push_back(Rows(t.name, t.header, t.rows));
    UseTables(defs);
}

inline void ForgetGuideTables()
{
    DropTables();
}
} // namespace zev::testing
