// Unpacking shipped packs on the worker pool. Targets: at least 100 MB/s written per worker with
// three packs of 100 MB and 2,000 files on three workers into the temporary folder; the main
// thread's per-frame poll (IsDone and Progress) under 5 µs. range(0): files a pack; the packs of 20 files
// are the smallest case, which sets up in a moment.
#include "bench_goal.h"
#include "engine/assets/zip_writer.h"
#include "engine/platform/paths.h"
#include "engine/threads/thread.h"
#include "resources/update/unzip.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zev
{
namespace
{
constexpr int PackCount = 3;
constexpr size_t FileBytes = 50 * 1024; // 2,000 × 50 KiB ≈ 100 MB a pack

// Half-compressible bytes, so deflate does real work, as it does on textures and tables.
std::vector<uint8_t> FileData(uint32_t seed)
{
    std::vector<uint8_t> data(FileBytes);
    for (size_t i = 0; i < data.size(); ++i)
    {
        seed = seed * 1103515245u + 12345u;
        data[i] = static_cast<uint8_t>((i & 1) ? (seed >> 24) : 'a' + (seed >> 28));
    }
    return data;
}

// The packs of each size, written once into the one data root of the run.
const std::vector<std::string>& PacksOf(int filesPerPack)
{
    static ScopedDataRoot root{"zev-unzip-bench"};
    static std::map<int, std::vector<std::string>> made;
    std::vector<std::string>& packs = made[filesPerPack];
    if (!packs.empty())
        return packs;
    for (int p = 0; p < PackCount; ++p)
    {
        ZipWriter writer;
        for (int f = 0; f < filesPerPack; ++f)
            writer.Add("pack" + std::to_string(p) + "/dir" + std::to_string(f % 50) + "/file" + std::to_string(f),
                       FileData(static_cast<uint32_t>(p * filesPerPack + f)));
        const auto file =
            Paths::Temporary() / ("bench-" + std::to_string(filesPerPack) + "-" + std::to_string(p) + ".zip");
        if (!writer.WriteFile(file))
            std::abort();
        packs.push_back(file.string());
    }
    return packs;
}

void BM_UnzipThreePacksOnThreeWorkers(benchmark::State& state)
{
    const int filesPerPack = static_cast<int>(state.range(0));
    const auto& packs = PacksOf(filesPerPack);
    double seconds = 0;
    for (auto _ : state)
    {
        std::filesystem::remove_all(Paths::Temporary() / "out");
        Client::Library::Unzip unzip;
        const auto start = std::chrono::steady_clock::now();
        unzip.ThreadingUnzip(packs, (Paths::Temporary() / "out").string(), std::make_shared<FileInfos>(), 3, false,
                             true);
        while (!unzip.IsDone())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (unzip.failed() != 0)
            state.SkipWithError("a pack failed");
    }
    const double megabytes = static_cast<double>(PackCount * static_cast<size_t>(filesPerPack) * FileBytes) / 1e6;
    const double perWorker = megabytes * static_cast<double>(state.iterations()) / seconds / 3.0;
    state.counters["MB_per_s_per_worker"] = perWorker;
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{
    {"BM_UnzipThreePacksOnThreeWorkers/2000", zev::bench::AtLeast("MB_per_s_per_worker", "MB/s a worker", 100)},
    {"BM_UnzipThreePacksOnThreeWorkers/20", zev::bench::Reported()},
    {"BM_PollWhileUnpacking", zev::bench::Us(5)}};
BENCHMARK(BM_UnzipThreePacksOnThreeWorkers)
    ->Arg(20)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_PollWhileUnpacking(benchmark::State& state)
{
    const auto& packs = PacksOf(static_cast<int>(state.range(0)));
    std::filesystem::remove_all(Paths::Temporary() / "out");
    Client::Library::Unzip unzip;
    unzip.ThreadingUnzip(packs, (Paths::Temporary() / "out").string(), std::make_shared<FileInfos>(), 3, false, true);
    float sum = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(unzip.IsDone());
        sum += unzip.Progress();
    }
    benchmark::DoNotOptimize(sum);
    while (!unzip.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
BENCHMARK(BM_PollWhileUnpacking)->Arg(20)->Arg(2000)->Unit(benchmark::kNanosecond);
} // namespace
} // namespace zev
