// The shipped 90 s-class battle as `zev simulate` plays it: special level 1 with automatic release from the first
// frame, which its story ends after 1,198 frames (40 s of play; the screen's time-out would come at 90 s). Each
// iteration is one whole `zev simulate` run in this process (packs linked from the store of unpacked packs, tables
// built, the battle); the figure is the process's CPU time over the battle alone, as the run reports it. Goal: 5 ms
// (at least 8,000x real time).
#include "app/app_arguments.h"
#include "app/local_zone.h"
#include "app/simulate.h"
#include "bench_goal.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
using namespace zev;

void BM_ShippedBattleSimulated(benchmark::State& state)
{
    // As zev's main does first: unnamed, the C library reads the zone file again at each of the packs' entries.
    NameTheLocalZoneOnce();
    ScopedDataRoot root("zev-shipped-battle-bench");
    std::error_code failed;
    std::filesystem::copy(ZEV_BENCH_SHIPPED_PACKS, Paths::Streaming(), std::filesystem::copy_options::recursive,
                          failed);
    if (failed)
    {
        state.SkipWithError("the shipped packs cannot be copied");
        return;
    }
    AppArguments arguments;
    arguments.command = AppArguments::Command::Simulate;
    arguments.res = ZEV_BENCH_RES;
    arguments.level = std::filesystem::path(ZEV_BENCH_RES) / "levels" / "spec1.json";
    arguments.inputs = std::filesystem::path(ZEV_BENCH_RES) / "levels" / "inputs" / "auto_on.json";
    std::FILE* sink = std::fopen("/dev/null", "w");
    double cpu = 0;
    double wall = 0;
    double play = 0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const SimulationReport report = RunSimulationReport(arguments, sink, sink);
        if (!report.played || report.exit != 0)
        {
            state.SkipWithError("the battle did not play to its end (run zev simulate on it to see why)");
            break;
        }
        state.SetIterationTime(report.battleCpuSeconds);
        cpu += report.battleCpuSeconds;
        wall += report.battleWallSeconds;
        play += report.playSeconds;
        ++runs;
    }
    std::fclose(sink);
    if (runs == 0)
        return;
    state.counters["x_real_time"] = play / cpu;
    state.counters["wall_per_cpu"] = wall / cpu;
}
BENCHMARK(BM_ShippedBattleSimulated)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_ShippedBattleSimulated", zev::bench::Ms(5)}};
