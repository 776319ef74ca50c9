/*
 * Reads one cell of a named table by row and column, returned untrimmed.
 */
#include "events/tasks/task_row_steps.h"

#include "gamedata/tables/res_table_full_name_wrapper.h"

namespace zev::events
{
Text Cell(const char* table, const Text& row, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), row, Text(column));
}
} // namespace zev::events
