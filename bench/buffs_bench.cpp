// The buff container of a battle unit. Targets: a container (52 buff objects and the effect player) under 5 µs;
// one application (record and its timing routine) under 1 µs; one frame of 60 units with four timed records and one
// periodic buff each under 5 µs (BM_EmptyFrame of battle_units_bench is the engine's own share).
#include "battle/buffs/buff.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/skills/soldier_parts.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "protocol/messages/battle_units.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

Soldier& MakeUnit(Engine& engine)
{
    skills::BindUnitLifeHooks(); // no level here to make the unit's buff set
    Soldier& unit = binding::Add(engine.CreateObject("unit"));
    unit.fightData = MakeRef<FightData>();
    unit.fightData->life = 1000;
    unit.fightData->totalLife = 1000;
    unit.fightData->_atk = 1000;
    unit.oriFightData = FightData::Create(*unit.fightData);
    return unit;
}

void BM_BuffContainer(benchmark::State& state)
{
    Engine engine;
    Soldier& unit = MakeUnit(engine);
    for (auto _ : state)
    {
        auto buffs = std::make_unique<SoldierBuffs>(unit);
        benchmark::DoNotOptimize(buffs.get());
    }
}
BENCHMARK(BM_BuffContainer)->Unit(benchmark::kMicrosecond);

// The same sender and skill each time: every application also ends the record before it.
void BM_BuffEnable(benchmark::State& state)
{
    Engine engine;
    Soldier& unit = MakeUnit(engine);
    Soldier& sender = MakeUnit(engine);
    buffs::BuffSkill skill;
    for (auto _ : state)
        unit.buff->Enable(B::incAtk, &sender, &skill, 100, 1000);
}
BENCHMARK(BM_BuffEnable)->Unit(benchmark::kMicrosecond);

void BM_BuffFrame(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Engine engine;
    std::vector<Soldier*> units;
    for (int i = 0; i < count; ++i)
        units.push_back(&MakeUnit(engine));
    for (Soldier* unit : units)
    {
        for (int32_t id : {B::incAtk, B::incPhyDef, B::reflect, B::decTreatment})
            unit->buff->Enable(id, unit, nullptr, 100, 1e6f);
        unit->buff->Enable(B::heal, unit, nullptr, 10, 1e6f); // at full life: the tick runs, heals nothing
    }
    engine.Step(Engine::DefaultStep);
    for (auto _ : state)
        engine.Step(Engine::DefaultStep);
    state.counters["perUnit"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuffFrame)->Arg(60)->Unit(benchmark::kMicrosecond);
// The engine's share of the frame above: the same number of routines doing nothing but waiting a frame.
Routine WaitForever()
{
    for (;;)
        co_await NextFrame();
}

void BM_BareRoutinesFrame(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i)
    {
        Soldier& unit = MakeUnit(engine);
        for (int r = 0; r < 5; ++r)
            unit.StartCoroutine(WaitForever());
    }
    engine.Step(Engine::DefaultStep);
    for (auto _ : state)
        engine.Step(Engine::DefaultStep);
}
BENCHMARK(BM_BareRoutinesFrame)->Arg(60)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_BuffContainer", zev::bench::Us(5)},
                              {"BM_BuffEnable", zev::bench::Us(1)},
                              {"BM_BuffFrame", zev::bench::Us(5)},
                              {"BM_BareRoutinesFrame", zev::bench::Reported()}};
