// The effect player under battle load: every unit plays effects every few frames and arrows are effects.
// Targets: one frame of continue checks for 500 running effects of eight emitters each under 100 µs, and playing
// and ending an effect from a warm pool under 5 µs.
#include "battle/stage/fx_manager.h"
#include "bench_goal.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{
using namespace zev;

// fx_arrow: eight emitters, the first seven spent after 0.1 s, the last alive for a long time, so every check
// walks the whole list. fx_puff: one emitter.
std::string ArrowTemplate()
{
    std::string children;
    for (int i = 0; i < 7; ++i)
        children += std::string(i ? "," : "") + R"({"name":"e)" + std::to_string(i) +
                    R"(","components":[{"type":"ParticleSystem","duration":0.05,"loop":false,"startLifetime":0.05}]})";
    return R"({"name":"fx_arrow","children":[)" + children +
           R"(,{"name":"last","components":[{"type":"ParticleSystem","duration":1000,"loop":false,)"
           R"("startLifetime":1}]}]})";
}

struct EffectsWorld
{
    ScopedDataRoot root{"zev-bench-fx"};
    Engine engine;
    ResManager* manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
    ObjectCache* cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    FXManager* fx = &engine.CreateObject("FXManager").AddComponent<FXManager>();

    EffectsWorld()
    {
        ResourcePackWriter writer("Sources/Product/Bench");
        auto add = [&writer](const std::string& name, const std::string& json)
        {
            (void)writer.AddAsset("Sources/Product/Bench/" + name + ".prefab", AssetKind::Template,
                                  std::vector<uint8_t>(json.begin(), json.end()));
        };
        add("fx_arrow", ArrowTemplate());
        add("fx_puff", R"({"name":"fx_puff","components":[{"type":"ParticleSystem","duration":1,"loop":false,)"
                       R"("startLifetime":1}]})");
        (void)writer.WriteFile(Paths::Persistent() / "sources/product/bench");
        manager->LoadAssetMapping("fx_arrow,Sources/Product/Bench/fx_arrow.prefab\r\n"
                                  "fx_puff,Sources/Product/Bench/fx_puff.prefab\r\n");
        bool finished = false;
        cache->CacheAssets(false, "bench", nullptr, [&finished] { finished = true; }, {"fx_arrow", "fx_puff"});
        for (int i = 0; i < 100 && !finished; ++i)
            engine.Step(Engine::DefaultStep);
    }
};

void BM_EffectChecksFrame(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    EffectsWorld world;
    for (int i = 0; i < count; ++i)
        world.fx->PlayWorld(
            "fx_arrow", {static_cast<float>(i), 0, 0}, [] { return false; }, [] {});
    for (int i = 0; i < 6; ++i) // the short emitters die out
        world.engine.Step(Engine::DefaultStep);
    if (world.fx->PlayingCount() != count)
        state.SkipWithError("the effects did not all start");
    for (auto _ : state)
        world.engine.Step(Engine::DefaultStep);
    state.counters["perEffect"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EffectChecksFrame)->Arg(500)->Arg(0)->Unit(benchmark::kMicrosecond);

// A warm pool is topped up outside the timing; each batch ends with the frame that destroys its instances.
void BM_PlayAndEndFromWarmPool(benchmark::State& state)
{
    constexpr int Batch = 1000;
    EffectsWorld world;
    world.cache->WarmupObject("fx_puff", Batch);
    int inBatch = 0;
    auto endAtOnce = [] { return true; };
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.fx->PlayWorld("fx_puff", {1, 0, 1}, endAtOnce, nullptr));
        if (++inBatch == Batch)
        {
            world.engine.Step(Engine::DefaultStep);
            state.PauseTiming();
            world.cache->WarmupObject("fx_puff", Batch);
            inBatch = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayAndEndFromWarmPool)->Unit(benchmark::kMicrosecond);
} // namespace

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_EffectChecksFrame/500", zev::bench::Us(100)},
                              {"BM_EffectChecksFrame/0", zev::bench::Reported()},
                              {"BM_PlayAndEndFromWarmPool", zev::bench::Us(5)}};
