// Widget event costs. Target: a touch hit test among 2,000 live colliders under 50 µs; also one
// whole frame that dispatches a tap among them.
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <string>

namespace zev::ui
{
namespace
{
// 20 panels of 100 targets each (10 x 10 cells of 60 x 60 units), overlapping across panels, under
// one root with a UI camera.
void BuildScreen(Engine& engine, int count)
{
    GameObject& root = engine.CreateObject("root");
    root.AddComponent<Root>();
    GameObject& camera = engine.CreateObject("camera");
    camera.transform().SetParent(&root.transform(), false);
    camera.AddComponent<UiCamera>();
    const int perPanel = 100;
    for (int p = 0; p * perPanel < count; ++p)
    {
        GameObject& panel = engine.CreateObject("panel" + std::to_string(p));
        panel.transform().SetParent(&root.transform(), false);
        panel.AddComponent<Panel>().depth = p;
        for (int i = 0; i < perPanel && p * perPanel + i < count; ++i)
        {
            GameObject& cell = engine.CreateObject("cell" + std::to_string(i));
            cell.transform().SetParent(&panel.transform(), false);
            cell.transform().SetLocalPosition(
                {static_cast<float>((i % 10) * 60 - 300 + p), static_cast<float>((i / 10) * 60 - 300), 0});
            auto& w = cell.AddComponent<Widget>();
            w.SetSize(60, 60);
            w.depth = i;
            cell.AddComponent<BoxCollider>().size = {60, 60, 0};
        }
    }
    engine.Step(Engine::DefaultStep);
}

void BM_HitTest(benchmark::State& state)
{
    Engine engine;
    BuildScreen(engine, static_cast<int>(state.range(0)));
    EventSystem& events = UiSystem::For(engine).events();
    for (auto _ : state)
        benchmark::DoNotOptimize(events.Raycast({655, 365}));
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_HitTest", zev::bench::Us(50)}, {"BM_FrameDispatchingATap", zev::bench::Reported()}};
BENCHMARK(BM_HitTest)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameDispatchingATap(benchmark::State& state)
{
    Engine engine;
    BuildScreen(engine, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        InputDriver::PressTouch(1, {655, 365});
        InputDriver::ReleaseTouch(1, {655, 365});
        engine.Step(Engine::DefaultStep);
    }
}
BENCHMARK(BM_FrameDispatchingATap)->Arg(2000)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev::ui
