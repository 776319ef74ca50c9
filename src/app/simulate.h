#pragma once

#include "app/app_arguments.h"

#include <cstdint>
#include <cstdio>

namespace zev
{
/// What one simulation gave besides its result line.
struct SimulationReport
{
    int exit = 0;                ///< as RunSimulation returns it
    bool played = false;         ///< the battle ran (it may not have ended)
    int32_t frames = 0;          ///< steps from the level's 116 to its end or the frame limit
    double battleCpuSeconds = 0; ///< the process's CPU time over the battle alone, from the level's start to its end
    double battleWallSeconds = 0;
    double playSeconds = 0; ///< the battle's own time: its frames at the engine's fixed step
};

/// "zev simulate": one battle run headless from a level file, without a server. Loads the configuration of
/// `res`, the shipped packs (unpacked once per content into a folder kept for this user, then linked into a fresh
/// data folder of the run's own, as the boot would have unpacked them) and the tables of `res`/tables, then runs the
/// level on a fresh Engine on the virtual clock with the recorded inputs and writes the result JSON to arguments.out
/// or `out`, and a line with the battle's CPU time to `err`. Failures are one line on `err`. Returns the exit status:
/// 0 the battle ended, 1 a failure before the battle (level, inputs, packs, tables), 3 no end within the frame limit.
/// Main thread; sets the packaged folder to `res`.
[[nodiscard]] int RunSimulation(const AppArguments& arguments, std::FILE* out, std::FILE* err);
/// The same, with what it measured.
[[nodiscard]] SimulationReport RunSimulationReport(const AppArguments& arguments, std::FILE* out, std::FILE* err);
/// RunSimulation for the program: the process ends with its exit status as soon as the result is written and the run's
/// folders are handed back, without the engine's teardown or the static destructors, which a run that ends has no
/// use for.
[[noreturn]] void RunSimulationAndEnd(const AppArguments& arguments, std::FILE* out, std::FILE* err);
} // namespace zev
