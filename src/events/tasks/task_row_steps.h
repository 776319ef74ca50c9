/*
 * Offers one table-cell lookup by table, row and column name.
 */
#pragma once

#include "core/text.h"

namespace zev::events
{
Text Cell(const char* table, const Text& row, const char* column);
} // namespace zev::events
