#pragma once

#include "core/list.h"
#include "core/text.h"

#include <span>

namespace zev
{
/// One static table of text cells: named columns of equal length whose first column holds the row
/// keys. Cells that name a localized text ("local_" + a name) are read in the current cell language.
/// None is a null Text or a null List. Main thread only.
class IResTable
{
public:
    virtual ~IResTable() = default;

    /// The non-empty cells of a column (or of the index column), localized, in row order.
    [[nodiscard]] virtual List<Text> GetCol(const Text& columnName) const = 0;
    /// The localized cell; none for a missing key, row or column (the index column included).
    [[nodiscard]] virtual Text Get(const Text& key, const Text& columnName) const = 0;
    /// One cell per requested column; a missing column gives the empty text and an error log.
    [[nodiscard]] virtual List<Text> GetRow(const Text& key, std::span<const Text> columnName) const = 0;
    /// The row's cells in every column but the index column, in file order, leaving out a column
    /// named like the row key.
    [[nodiscard]] virtual List<Text> GetRowAll(const Text& key) const = 0;
    /// The same cells into row and their column names into colNameOfRow (both emptied first);
    /// false, with both untouched, when no row has that key.
    virtual bool GetRowAll(const Text& key, List<Text>& row, List<Text>& colNameOfRow) const = 0;
    [[nodiscard]] virtual bool HasKey(const Text& key) const = 0;
    [[nodiscard]] virtual bool isLocalStr(const Text& val) const = 0;
};
} // namespace zev
