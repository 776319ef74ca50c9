#pragma once

#include "app/app_arguments.h"

#include <cstdio>

namespace zev
{
/// "zev simulate": one battle run headless from a level file, without a server. Loads the configuration of
/// `res`, the shipped packs (unpacked into a fresh data folder of its own, as the boot unpacks them) and the
/// tables of `res`/tables, then runs the level on a fresh Engine on the virtual clock with the recorded inputs and
/// writes the result JSON to arguments.out or `out`. Failures are one line on `err`. Returns the exit status: 0 the
/// battle ended, 1 a failure before the battle (level, inputs, packs, tables), 3 no end within the frame limit.
/// Main thread; sets the packaged folder to `res`.
[[nodiscard]] int RunSimulation(const AppArguments& arguments, std::FILE* out, std::FILE* err);
} // namespace zev
