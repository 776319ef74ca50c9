// Object cache and bundle costs. Targets: a 200-node window template instantiated from the cache
// under 100 µs per window, warm; a cold load of a 50 MB bundle holding 2,000 assets, reported.
#include "bench_goal.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/world.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

/// A window of `nodes` nodes: a root with rows of ten children each.
std::string WindowJson(int32_t nodes)
{
    // made counts every node, the root and the rows included, so a full row adds ten: itself and
    // nine cells. For 200 nodes, the root and 19 full rows make 191, and a twentieth row with
    // eight cells makes up the rest. BM_InstantiateWindowFromCache checks for those 20 rows.
    std::string json = R"({"name":"ui_win_bench","layer":5,"children":[)";
    int32_t made = 1;
    for (int32_t row = 0; made < nodes; ++row)
    {
        if (row > 0)
            json += ",";
        json += R"({"name":"row)" + std::to_string(row) + R"(","pos":[0,)" + std::to_string(-40 * row) +
                R"(,0],"children":[)";
        ++made;
        // The limit is tested at each cell, so the last row may be short and the total never
        // passes the number asked for.
        for (int32_t cell = 0; cell < 9 && made < nodes; ++cell, ++made)
            json += std::string(cell ? "," : "") + R"({"name":"cell)" + std::to_string(cell) + R"("})";
        json += "]}";
    }
    return json + "]}";
}

/// What an install holds besides the measured bundle: the configuration bundle with the mapping,
/// the permanent script and message-description assets that every start loads (in a small bundle of
/// their own, so the measured bundle is never loaded before it is measured), and the manifest pack.
void WritePacks(std::string mapping, ResourcePackWriter& content, const std::string& contentName)
{
    const std::string scripts = "Sources/Product/Scripts";
    // Each mapping entry is a name, a comma, a path and a line end. The caller's text must
    // therefore finish with its own line end, or the first entry added here would run into its
    // last one.
    mapping += "script," + scripts + "/script.bytes\r\npb," + scripts + "/pb.bytes\r\n";
    ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
    (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping));
    (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
    ResourcePackWriter permanent(scripts);
    (void)permanent.AddAsset(scripts + "/script.bytes", AssetKind::Text, Bytes("-- scripts"));
    (void)permanent.AddAsset(scripts + "/pb.bytes", AssetKind::Text, Bytes(""));
    (void)permanent.WriteFile(*ResourceSettings::GetBundlePath(scripts));
    (void)content.WriteFile(*ResourceSettings::GetBundlePath(contentName));
    // All three bundles must be listed, under lower-case names; a bundle added above needs an
    // entry here as well.
    auto manifest = Manifest::Create(
        {{"sources/product/globalconfig", {}}, {AsciiLower(scripts), {}}, {AsciiLower(contentName), {}}});
    ResourcePackWriter manifestPack("Linux");
    (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
    (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());
}

// A fresh engine with the resource manager and the object cache on it. The packs must be on disk
// before this is built, since the constructor already starts the manager's Init.
struct Services
{
    Engine engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;

    Services()
    {
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        // Init is a routine that advances as the engine steps. The limit keeps a start that never
        // completes from hanging the benchmark.
        for (int i = 0; i < 100 && !manager->IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
    }

    // Starts the caching and steps the engine until the callback sets the flag; false means that
    // 10,000 steps were not enough. Callers time or check the whole wait, not just the request.
    bool Cache(std::vector<std::string> names)
    {
        bool finished = false;
        cache->CacheAssets(
            false, "bench", nullptr, [&finished] { finished = true; }, std::move(names));
        for (int i = 0; i < 10000 && !finished; ++i)
            engine.Step(Engine::DefaultStep);
        return finished;
    }
};

// The packs are written and the template cached before the loop, so no loading is timed. Argument
// 0 destroys each window, and argument 1 gives it back to the cache.
void BM_InstantiateWindowFromCache(benchmark::State& state)
{
    ScopedDataRoot root("zev-bench");
    ResourcePackWriter windows("Sources/Product/Bench");
    (void)windows.AddAsset("Sources/Product/Bench/ui_win_bench.prefab", AssetKind::Template, Bytes(WindowJson(200)));
    WritePacks("ui_win_bench,Sources/Product/Bench/ui_win_bench.prefab\r\n", windows, "Sources/Product/Bench");
    Services services;
    if (!services.Cache({"ui_win_bench"}))
    {
        state.SkipWithError("the window did not cache");
        return;
    }
    const bool pooled = state.range(0) != 0;
    GameObject* probe = services.cache->CreateObject("ui_win_bench");
    if (!probe || probe->transform().childCount() != 20)
    {
        state.SkipWithError("the window has the wrong shape");
        return;
    }
    // Destroyed rather than recycled, so the probe is not handed to the pool before the timed
    // loop.
    services.engine.world().DestroyImmediate(*probe);
    for (auto _ : state)
    {
        GameObject* window = services.cache->CreateObject("ui_win_bench");
        benchmark::DoNotOptimize(window);
        // Giving the window up is timed along with creating it, in both variants.
        if (pooled)
            services.cache->Recycle(window);
        else
            services.engine.world().DestroyImmediate(*window);
    }
    state.SetLabel(pooled ? "created and recycled (pool)" : "created new and destroyed");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_InstantiateWindowFromCache", zev::bench::Us(100)},
                              {"BM_ColdLoadBundle", zev::bench::Reported()}};
BENCHMARK(BM_InstantiateWindowFromCache)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Cold means a new engine, manager and cache for each iteration. The file itself was written
// moments before by this same process, and nothing here empties the system's file cache.
void BM_ColdLoadBundle(benchmark::State& state)
{
    constexpr int32_t assets = 2000;
    // The payloads come to 2,000 * 25,600 = 51,200,000 bytes, which whole-number division by
    // 1,048,576 turns into 48 MiB; the label is worked out the same way from the file's size.
    constexpr size_t assetBytes = 25 * 1024; // 2,000 × 25 KiB ≈ 50 MB
    ScopedDataRoot root("zev-bench");
    ResourcePackWriter big("Sources/Product/Big");
    std::string mapping;
    std::vector<std::string> names;
    uint32_t seed = 12345;
    for (int32_t i = 0; i < assets; ++i)
    {
        std::vector<uint8_t> payload(assetBytes);
        for (uint8_t& b : payload) // incompressible, so the file is really this large
        {
            // The 32-bit product wraps, as the generator intends. The top byte is taken because
            // the low bits of such a generator repeat in short cycles, which would let the data
            // compress. The seed carries on from asset to asset, so payloads differ, yet each run
            // writes the same bytes.
            seed = seed * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(seed >> 24);
        }
        const std::string name = "big_" + std::to_string(i);
        (void)big.AddAsset("Sources/Product/Big/" + name + ".bytes", AssetKind::Text, std::move(payload));
        // The mapping, the bundle and names must agree on each asset: Cache asks by the short
        // name, and the mapping leads from it to the path.
        mapping += name + ",Sources/Product/Big/" + name + ".bytes\r\n";
        names.push_back(name);
    }
    WritePacks(mapping, big, "Sources/Product/Big");
    const auto size = std::filesystem::file_size(*ResourceSettings::GetBundlePath("Sources/Product/Big"));

    for (auto _ : state)
    {
        state.PauseTiming();
        auto services = std::make_unique<Services>();
        state.ResumeTiming();
        // A finished callback is not enough: the new cache must also hold exactly 2,000 names.
        if (!services->Cache(names) || services->cache->CachedNameCount() != assets)
            state.SkipWithError("the bundle did not load");
        // Tearing down 2,000 assets is kept out of the load time. It must still happen before the
        // next round, so that each one starts with nothing loaded.
        state.PauseTiming();
        services.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.SetLabel(std::to_string(size / (1024 * 1024)) + " MiB, " + std::to_string(assets) + " assets");
}
BENCHMARK(BM_ColdLoadBundle)->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zev
