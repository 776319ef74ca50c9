// The war map's frame step over a war of 60 cities and 5 teams. Target: the step between two clock steps (the
// clock has not run a second yet, no touch is down) under 2 µs without a heap allocation (counted by the replaced
// global allocation functions below); one clock step, which counts every time down and tells the other windows,
// is reported beside it.
#include "bench_goal.h"
#include "core/msg_center.h"
#include "counting_allocator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"

#include <benchmark/benchmark.h>
#include <string>

namespace zev
{
namespace
{
using Map = countrywar::CountryWarZevUIManager;

/// A war whose times all run for hours: no step of the benchmark asks the server anything.
Ref<InitCountryWarResp> War(int32_t cities, int32_t teams)
{
    auto init = MakeRef<InitCountryWarResp>();
    for (int32_t i = 0; i < teams; ++i)
    {
        auto team = MakeRef<CountryWarFormation>();
        team->formation = MakeRef<ZevFormation>();
        team->formation->name = Text(std::to_string(i));
        // Fallen teams waiting hours for their revival: the step counts each of them down.
        team->status = 2;
        team->currentCity = team->nextCity = 1;
        team->reviveTime = 3'600'000'000;
        init->myFormations.Add(team);
    }
    for (int32_t i = 1; i <= cities; ++i)
    {
        auto city = MakeRef<CountryWarCity>();
        city->cityId = i;
        city->leaveTime = 3'600'000'000;
        init->cities.Add(city);
    }
    init->armyToken = init->maxArmyToken = 5;
    init->neighborCityMoveTime = 60'000;
    init->refreshSeconds = 3'600;
    return init;
}

struct Field
{
    Engine engine;
    Map* map = nullptr;

    Field()
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        map = &engine.CreateObject("ui_win_CountryWar").AddComponent<Map>();
        map->OnInitReply(War(60, 5), nullptr);
    }
};

void BM_MapFrameBetweenClockSteps(benchmark::State& state)
{
    Field field;
    field.map->m_RefreshStartTime = Time::realTimeAsDouble();
    const int64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state)
        field.map->Update();
    const int64_t allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs/frame"] =
        state.iterations() ? static_cast<double>(allocated) / static_cast<double>(state.iterations()) : 0;
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_MapFrameBetweenClockSteps", zev::bench::Us(2)},
                              {"BM_MapClockStep", zev::bench::Reported()}};
BENCHMARK(BM_MapFrameBetweenClockSteps);

void BM_MapClockStep(benchmark::State& state)
{
    Field field;
    for (auto _ : state)
    {
        // A second of real time has passed since the last step.
        field.map->m_RefreshStartTime = Time::realTimeAsDouble() - 1.0;
        field.map->Update();
    }
}
BENCHMARK(BM_MapClockStep)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
