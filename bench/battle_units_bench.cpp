// One battle frame of units stepping their state routines with empty message boxes and playing looping clips.
// Target: one frame of 60 units at most 0.5 µs (a whole battle frame has about 1.8 µs).
#include "battle/units/animation_behaviour.h"
#include "bench_goal.h"
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace zev
{
namespace
{
class BenchUnit final : public AnimationBehaviour
{
};

// The shape of a unit's idle state: empty its box, then wait a frame.
StateRoutine Idle(BenchUnit* unit, int32_t id)
{
    int32_t msgId = 0;
    CoroutineBehaviour::Param body;
    for (;;)
    {
        while (unit->GetMessage(id, msgId, body))
            benchmark::DoNotOptimize(msgId);
        co_yield StateYield::NextFrame();
    }
}

// range(1): 3 both, 1 state routines only, 2 clips only.
void BM_BattleUnitsFrame(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const auto parts = state.range(1);
    Engine engine;
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->wrapMode = WrapMode::Loop;
    for (int i = 0; i < count; ++i)
    {
        GameObject& object = engine.CreateObject("unit");
        object.AddComponent<Animation>().AddClip(clip, "idle");
        BenchUnit& unit = object.AddComponent<BenchUnit>();
        unit.BindAni(1, "idle", 0.1f);
        BenchUnit* self = &unit;
        unit.Bind(
            4, [self](int32_t id, CoroutineBehaviour::Param) { return Idle(self, id); }, true);
        if (parts & 1)
            unit.RunImmediate(4);
        if (parts & 2)
            unit.Play(1);
    }
    engine.Step(Engine::DefaultStep);
    for (auto _ : state)
        engine.Step(Engine::DefaultStep);
    state.counters["perUnit"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleUnitsFrame)
    ->Args({60, 3})
    ->Args({600, 3})
    ->Args({60, 1})
    ->Args({60, 2})
    ->Unit(benchmark::kMicrosecond);

// An empty frame, the engine's own share of the figure above.
void BM_EmptyFrame(benchmark::State& state)
{
    Engine engine;
    engine.Step(Engine::DefaultStep);
    for (auto _ : state)
        engine.Step(Engine::DefaultStep);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_BattleUnitsFrame/60/3", zev::bench::Us(0.5)},
                              {"BM_BattleUnitsFrame", zev::bench::Reported()},
                              {"BM_EmptyFrame", zev::bench::Reported()}};
