// Loading a table root of 200 tables and 100,000 rows made by the table builder (and one of 1,000,000 rows,
// made in the set-up: goal 300 ms a load): parse and index time, the memory the loaded tables keep against the
// decoded record, and row look-up by key.
#include "bench_goal.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/codec.h"
#include "table_builder.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace
{
// Live heap bytes, counted by the replaced global allocation functions below.
std::atomic<int64_t> liveBytes{0};
} // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    liveBytes += static_cast<int64_t>(malloc_usable_size(p));
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    liveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace
{
using zev::ResTableContainer;
using zev::Text;

constexpr int Tables = 200;
constexpr int RowsPerTable = 500;

// Plausible cells: numeric ids and counts, asset names, localization keys and Chinese texts.
std::vector<zev::TableSource> MakeSources(int rowsPerTable)
{
    static const char* const names[] = {"关羽", "张飞", "赵云", "马超", "黄忠", "诸葛亮", "曹操", "孙权"};
    std::vector<zev::TableSource> tables;
    for (int t = 0; t < Tables; ++t)
    {
        zev::TableSource table{
            "table_" + std::to_string(t), {"id", "name", "title", "icon", "level", "count", "desc", "weight"}, {}};
        for (int r = 0; r < rowsPerTable; ++r)
        {
            const std::string id = std::to_string(10000 + r);
            table.rows.push_back({id, names[r % 8] + std::to_string(r), "local_t" + std::to_string(t) + "_" + id,
                                  "ui_icon_" + std::to_string(r % 97), std::to_string(r % 100),
                                  std::to_string(r * 7 % 1000), "第" + std::to_string(r) + "关，敌军来袭。",
                                  std::to_string(r % 13)});
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

struct Fixture
{
    std::vector<uint8_t> file;
    std::size_t decodedSize = 0;
};

Fixture MakeRoot(int rowsPerTable)
{
    auto root = zev::BuildRoot(MakeSources(rowsPerTable));
    Fixture f;
    f.decodedSize = zev::Serialize(**root).size();
    f.file = zev::EncodeRoot(**root);
    return f;
}

const Fixture& Root()
{
    static const Fixture fixture = MakeRoot(RowsPerTable);
    return fixture;
}

// The file as read, which the load deciphers where it lies as the program's loader does; every table then asked for
// once, since a table is filled when first asked for.
void LoadFrom(std::vector<uint8_t> file)
{
    ResTableContainer::SetRootLoader(
        [&file](std::string_view, bool decode)
        {
            auto read = ResTableContainer::ReadRootToLoad(std::move(file), decode);
            return read ? std::move(read.value()) : nullptr;
        });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    if (const auto& root = ResTableContainer::resRoot())
        for (const zev::Text& name : *root->fileNames)
            benchmark::DoNotOptimize(ResTableContainer::GetTable(name));
}

void ClearTables()
{
    ResTableContainer::SetRootLoader([](std::string_view, bool) { return zev::Ref<ResTableContainer::ResRoot>(); });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

// The argument is the rows of each table: 500 (100,000 rows), 5,000 (1,000,000 rows).
void BM_LoadTableRoot(benchmark::State& state)
{
    zev::LogCapture quiet; // "no table named by location": this root has no localization table
    const int rowsPerTable = static_cast<int>(state.range(0));
    // The large root is made for its run alone and freed after it.
    const Fixture large = rowsPerTable == RowsPerTable ? Fixture() : MakeRoot(rowsPerTable);
    const Fixture& f = rowsPerTable == RowsPerTable ? Root() : large;
    int64_t empty = 0;
    double loadSeconds = 0;
    for (auto _ : state)
    {
        // Freeing the previous load is not part of the next one.
        // Nor is the file's read: the copy stands for it.
        state.PauseTiming();
        ClearTables();
        empty = liveBytes.load();
        std::vector<uint8_t> asRead = f.file; // freed by the load
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        LoadFrom(std::move(asRead));
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["load_ms"] = loadSeconds * 1e3 / static_cast<double>(state.iterations());
    // What the loaded tables keep, over an empty container.
    const int64_t kept = liveBytes.load() - empty;
    state.counters["file_MB"] = static_cast<double>(f.file.size()) / 1e6;
    state.counters["decoded_MB"] = static_cast<double>(f.decodedSize) / 1e6;
    state.counters["kept_MB"] = static_cast<double>(kept) / 1e6;
    const double keptPerDecoded = static_cast<double>(kept) / static_cast<double>(f.decodedSize);
    state.counters["kept_per_decoded"] = keptPerDecoded;
}

// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_LoadTableRoot", zev::bench::AtMost("kept_per_decoded", "kept/decoded", 1.5)},
                              {"BM_LoadTableRoot/5000",
                               zev::bench::All({zev::bench::AtMost("load_ms", "load ms (wall)", 300),
                                                zev::bench::AtMost("kept_per_decoded", "kept/decoded", 1.5)})},
                              {"BM_RowLookUpByKey", zev::bench::Reported()},
                              {"BM_CellByKeyAndColumn", zev::bench::Reported()}};
BENCHMARK(BM_LoadTableRoot)->Arg(RowsPerTable)->Arg(10 * RowsPerTable)->Unit(benchmark::kMillisecond);

void BM_RowLookUpByKey(benchmark::State& state)
{
    zev::LogCapture quiet;
    LoadFrom(Root().file);
    // Look-ups spread over every table, as the windows' reads are; a power of two keeps the loop cheap.
    struct Probe
    {
        zev::Ref<zev::IResTable> table;
        Text key;
    };
    std::vector<Probe> probes;
    for (int i = 0; i < 4096; ++i)
        probes.push_back({ResTableContainer::GetTable(Text("table_" + std::to_string(i * 37 % Tables))),
                          Text(std::to_string(10000 + i * 101 % RowsPerTable))});
    std::size_t i = 0;
    int64_t found = 0;
    for (auto _ : state)
    {
        const Probe& p = probes[i++ & 4095];
        found += p.table->HasKey(p.key);
    }
    if (found != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("a key was not found");
}

BENCHMARK(BM_RowLookUpByKey);

void BM_CellByKeyAndColumn(benchmark::State& state)
{
    zev::LogCapture quiet;
    LoadFrom(Root().file);
    const auto table = ResTableContainer::GetTable(Text("table_17"));
    std::vector<Text> keys;
    for (int r = 0; r < RowsPerTable; r += 3)
        keys.emplace_back(std::to_string(10000 + r));
    const Text column("count");
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table->Get(keys[i++ % keys.size()], column));
}

BENCHMARK(BM_CellByKeyAndColumn);
} // namespace
