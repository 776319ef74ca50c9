// The skill tick of a battle: 60 units (30 a camp) with three active skills each, every skill fully charged and
// tested for reach against the 30 enemies (none in reach, so nothing is released). Target: under 10 µs a tick, with no
// heap allocation per readiness test. As a frame runs it, each camp's bodies are read once and shared; the unit's own
// reads are measured beside it.
#include "battle/level/level_behaviour.h"
#include "battle/skills/camp_bodies.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "bench_goal.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/battle_units.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace zev
{
namespace
{
Ref<SkillData> Def(const char* name, int32_t triggerType)
{
    auto d = MakeRef<SkillData>();
    d->name = Text(name);
    d->triggerType = triggerType;
    d->triggerVal = triggerType == SkillData::TRIGGER_QI ? 0 : 30;
    d->effectDist = 1;
    d->damFactor = 1;
    return d;
}

/// Sixty units with their skills on a level; the engine lives as long as the set.
struct SkillTickSet
{
    /// Interleaved: the camps alternate 10 apart on one line, so that the bounds of the enemies cover every box and
    /// each reach test walks the whole list; else the camps stand 20 apart and the bounds answer at once.
    explicit SkillTickSet(bool interleaved)
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        auto& level = engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        List<Ref<SkillData>> defs = List<Ref<SkillData>>::New();
        defs.Add(Def("a", SkillData::TRIGGER_QI));
        defs.Add(Def("b", SkillData::TRIGGER_BEGIN));
        defs.Add(Def("c", SkillData::TRIGGER_HP_LOW_THAN));
        for (int32_t i = 0; i < 60; ++i)
        {
            const CampType camp = i < 30 ? CampType::Red : CampType::Black;
            Soldier& unit = binding::Add(engine.CreateObject("unit"));
            unit.camp = camp;
            unit.fightData = MakeRef<FightData>();
            unit.fightData->life = 100;
            unit.oriFightData = MakeRef<FightData>();
            unit.oriFightData->life = 1000;
            unit.bodyRadius = 0.5f;
            if (interleaved)
                unit.MoveTo({static_cast<float>((i % 30) * 20 + (camp == CampType::Red ? 0 : 10)), 0});
            else
                unit.MoveTo({static_cast<float>(i % 10) - 5, camp == CampType::Red ? 0.0f : 20.0f});
            unit.autoReleaseMainSkill = true;
            (camp == CampType::Red ? level.player : level.activeEnemy).emplace_back(unit);
            unit.skills->Reload(defs, 0, 0);
            units.push_back(&unit);
        }
    }
    Engine engine;
    std::vector<Soldier*> units;
};

void BM_SkillTick(benchmark::State& state)
{
    SkillTickSet set(state.range(0) != 0);
    for (auto _ : state)
    {
        CampBodies::Forget(); // a new frame
        for (Soldier* unit : set.units)
            unit->skills->UpdateInFrame();
    }
}
BENCHMARK(BM_SkillTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SkillTickOwnReads(benchmark::State& state)
{
    SkillTickSet set(state.range(0) != 0);
    for (auto _ : state)
        for (Soldier* unit : set.units)
            unit->skills->Update();
}
BENCHMARK(BM_SkillTickOwnReads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_SkillTick", zev::bench::Us(10)}, {"BM_SkillTickOwnReads", zev::bench::Reported()}};
