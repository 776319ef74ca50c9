#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zev
{
/// Fills every hook the program's libraries answer, each library through its own install function. Call it
/// under the program's Engine, before the boot: the hooks filled here end with that Engine. A hook finds its
/// owner (a window, the facade, the battle level) when it is called, so the order of the boot does not matter.
/// The facade's own instance hooks are still bound by the facade once it exists. Main thread.
void ComposeProgram();

/// Every hook of every registry that is empty now, as "Registry.name", in registration order.
[[nodiscard]] std::vector<std::string> EmptyHooks();

/// One line on out naming the hooks still empty: the features that will fill them are not built yet.
void ReportEmptyHooks(std::FILE* out);
} // namespace zev
