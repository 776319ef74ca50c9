#pragma once

#include "core/text.h"

#include <string>

/// The table cells the skill cells and the skill upgrade page read.
namespace zev::skill_cells
{
/// The cell of a table's row and column; empty when the table, the row or the cell is missing.
[[nodiscard]] std::string Cell(const char* table, const Text& row, const char* column);
/// The cell of the skill's "skill" row; a skill without its row shows empty texts and the gap is logged.
[[nodiscard]] std::string SkillCell(const Text& resName, const char* column);
} // namespace zev::skill_cells
