#pragma once

// Shared by the row-record classes of this folder: one cell of a named table in one call.

#include "core/text.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <cstdint>
#include <string>

namespace zev::detail
{
inline Text RowKey(int32_t key)
{
    return Text(std::to_string(key));
}

inline Text Cell(const char* tblName, const Text& key, const char* colName)
{
    return ResTableFullNameWrapper::GetItem(Text(tblName), key, Text(colName));
}

inline int32_t IntCell(const char* tblName, const Text& key, const char* colName)
{
    return ResTableFullNameWrapper::GetIntItem(Text(tblName), key, Text(colName));
}

/// A float cell; 0 when it is missing or not a decimal number.
float FloatCell(const char* tblName, const Text& key, const char* colName);
} // namespace zev::detail
