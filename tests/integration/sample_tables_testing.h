#pragma once

// Test-only: the end-to-end tests read the table root the build makes from res/tables, as zev does.

namespace zev::testing
{
/// Table containers load from the sample root from now on (an unreadable root loads nothing).
void UseSampleTableRoot();
} // namespace zev::testing
