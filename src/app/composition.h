#pragma once

#include <cstdio>
#include <string>
#include <string_view>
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

/// Whether the hook ("Registry.name") is a seam zev leaves empty on purpose: its caller answers itself.
[[nodiscard]] bool IsEmptyOnPurpose(std::string_view hook);

/// Every hook of every registry on out, one line each in registration order, after a count: "  Registry.name"
/// then the file:line that bound it, "empty: waits for a feature not built yet", "empty on purpose: <why>", or
/// "bound by no recorded line" for one filled around its binding record.
void ReportHooks(std::FILE* out);

/// One line on out naming the hooks still empty: first those whose features are not built yet, then those empty on
/// purpose.
void ReportEmptyHooks(std::FILE* out);
} // namespace zev
