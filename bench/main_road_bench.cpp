// zev's main road as the program runs it against its in-process development server: from the first frame of
// the logo scene through the boot (the shipped packs unpacked on the first run only), the start window's
// registration and login, the zone entry, the naming window and the role, to "ui_win_main" with the main data
// loaded through the facade. The server's own share (deciphering, handlers with the password hashing,
// enciphering) is counted apart, and so is the process's resident memory.
#include "app/app.h"
#include "app/app_arguments.h"
#include "bench_goal.h"
#include "core/settings.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using namespace zev;

/// A line of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusMb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key + ":"))
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

void BM_MainRoadToTheMainCity(benchmark::State& state)
{
    ScopedDataRoot root("zev-road-bench");
    std::error_code failed;
    std::filesystem::copy(ZEV_BENCH_SHIPPED_PACKS, Paths::Streaming(), std::filesystem::copy_options::recursive,
                          failed);
    if (failed)
    {
        state.SkipWithError("the shipped packs cannot be copied");
        return;
    }
    std::FILE* sink = std::fopen("/dev/null", "w");
    using Clock = std::chrono::steady_clock;
    double firstMs = -1;
    double totalMs = 0;
    uint64_t serverMicros = 0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const auto begin = Clock::now();
        const RunOutcome outcome = RunProgram(AppArguments{}, sink, sink);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (outcome.exitCode != 0 || !outcome.devServer)
        {
            state.SkipWithError("the run did not reach the main city (ZEV_BENCH_LOG=1 shows why)");
            break;
        }
        if (firstMs < 0)
            firstMs = ms; // the first run of an install unpacks the shipped packs
        else
        {
            totalMs += ms;
            serverMicros += outcome.devServer->answeringMicros;
            ++runs;
        }
        Settings::Reload();
    }
    std::fclose(sink);
    Paths::ResetRoots();
    if (runs > 0)
    {
        state.counters["road_ms"] = totalMs / static_cast<double>(runs);
        state.counters["server_ms"] = static_cast<double>(serverMicros) / 1000.0 / static_cast<double>(runs);
    }
    state.counters["first_run_ms"] = firstMs;
    state.counters["rss_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
}
// The goal is the road's wall time, the in-process server's share included.
const zev::bench::Goals goals{{"BM_MainRoadToTheMainCity", zev::bench::AtMost("road_ms", "road ms (wall)", 100)}};
BENCHMARK(BM_MainRoadToTheMainCity)->Unit(benchmark::kMillisecond)->Iterations(11);
} // namespace
