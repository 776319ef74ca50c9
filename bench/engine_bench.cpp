// Engine frame and instantiation costs. Targets: the frame step costs under 10 ns per updating
// behaviour and sleeping routine, flat from 1,000 to 100,000 pairs; a wait over sleeping routines costs less than
// stepping each of its frames; 10,000 objects from a 10-node template created and destroyed under 50 ms,
// growing linearly.
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/routine_scheduler.h"
#include "engine/template.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "testing/template_builder.h"

#include <benchmark/benchmark.h>

namespace zev
{
namespace
{
class Spinner final : public Behaviour
{
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

class Tagged final : public Behaviour
{
public:
    int32_t depth = 0;
};

Routine Sleeper()
{
    for (;;)
        co_await WaitSeconds(1000.0f);
}

void BM_StepWithBehavioursAndRoutines(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i)
    {
        Spinner& s = engine.CreateObject("unit").AddComponent<Spinner>();
        s.StartRoutine(Sleeper());
    }
    engine.Step(1.0f / 30.0f); // the Start phase happens once
    for (auto _ : state)
        engine.Step(1.0f / 30.0f);
    state.counters["routines"] = engine.routines().Count();
    state.counters["perPair"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_StepWithBehavioursAndRoutines/1000", zev::bench::Us(10)},
                              {"BM_StepWithBehavioursAndRoutines/10000", zev::bench::Us(100)},
                              {"BM_StepWithBehavioursAndRoutines/100000", zev::bench::Ms(1)},
                              {"BM_StepWithSleepingRoutines", zev::bench::Reported()},
                              // range(0) counts instances: 1,000 of them are the 10,000 objects of the goal.
                              {"BM_CreateAndDestroyFromTemplate/1000", zev::bench::Ms(50)},
                              {"BM_CreateAndDestroyFromTemplate/10000", zev::bench::Ms(500)},
                              {"BM_CreateAndDestroyFromTemplate/100000", zev::bench::Ms(5000)}};
BENCHMARK(BM_StepWithBehavioursAndRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The routine share alone: hosts without per-frame steps, each with one sleeping routine.
void BM_StepWithSleepingRoutines(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i)
        engine.CreateObject("unit").AddComponent<Tagged>().StartRoutine(Sleeper());
    engine.Step(1.0f / 30.0f);
    for (auto _ : state)
        engine.Step(1.0f / 30.0f);
    state.counters["perRoutine"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepWithSleepingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A headless wait of an hour (108,000 frames) over 1,000 hosts whose routines sleep 1,000 s: range(0) 0 steps
// every frame, 1 passes the frames in which nothing is due at once, as the session driver does. Each hour wakes
// the routines three or four times, so a few frames still run.
void BM_WaitOfAnHour(benchmark::State& state)
{
    const bool skip = state.range(0) != 0;
    Engine engine;
    for (int i = 0; i < 1000; ++i)
        engine.CreateObject("unit").AddComponent<Tagged>().StartRoutine(Sleeper());
    engine.Step(Engine::DefaultStep);
    constexpr int32_t Frames = 108000;
    int64_t stepped = 0;
    for (auto _ : state)
    {
        int32_t frames = 0;
        while (frames < Frames)
        {
            const int32_t passed = skip ? engine.SkipIdleFrames(Frames - frames, {}) : 0;
            frames += passed;
            if (passed > 0)
                continue;
            engine.Step(Engine::DefaultStep);
            ++frames;
            ++stepped;
        }
    }
    state.counters["stepped"] = benchmark::Counter(static_cast<double>(stepped), benchmark::Counter::kAvgIterations);
}
const zev::bench::Goals waitGoals{{"BM_WaitOfAnHour/0", zev::bench::Reference()},
                                  {"BM_WaitOfAnHour/1", zev::bench::Against("BM_WaitOfAnHour/0")}};
BENCHMARK(BM_WaitOfAnHour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::shared_ptr<const Template> TenNodeTemplate()
{
    TemplateBuilder root("unit");
    root.Add("bench.Tagged", {{"depth", 1}});
    for (int i = 0; i < 3; ++i)
    {
        TemplateBuilder limb("limb");
        limb.Add("bench.Tagged", {{"depth", 2}});
        for (int j = 0; j < 2; ++j)
            limb.Child(TemplateBuilder("part").Add("bench.Tagged", {{"depth", 3}}));
        root.Child(std::move(limb));
    }
    return root.Build(); // 1 + 3 + 6 = 10 nodes
}

// range(0) instances of the 10-node template, then all destroyed at the end of one frame.
void BM_CreateAndDestroyFromTemplate(benchmark::State& state)
{
    const auto instances = static_cast<int>(state.range(0));
    Engine engine;
    const auto tpl = TenNodeTemplate();
    engine.world().Instantiate(*tpl); // resolve once, as a cached template is
    engine.Step(1.0f / 30.0f);
    std::vector<GameObject*> made;
    made.reserve(static_cast<size_t>(instances));
    for (auto _ : state)
    {
        made.clear();
        for (int i = 0; i < instances; ++i)
            made.push_back(&engine.world().Instantiate(*tpl));
        for (GameObject* o : made)
            engine.world().Destroy(*o);
        engine.Step(1.0f / 30.0f);
    }
    state.counters["objects"] = instances * 10;
    state.counters["perInstance"] =
        benchmark::Counter(instances, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateAndDestroyFromTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::Tagged, "bench.Tagged").Property("depth", &zev::Tagged::depth);
