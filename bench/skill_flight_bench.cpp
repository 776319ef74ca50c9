// Skill projectiles in flight: one frame of 40 of them (30 flying straight to a far ground point, 10 homing on a far
// unit's chest), their effects kept by the effect player. Target: under 3 µs a frame for the projectiles. The same
// frame without projectiles is measured beside it; the difference is their cost.
#include "battle/level/level_behaviour.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "bench_goal.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Sets up a level with one shooter and one distant enemy, launches the projectiles as coroutines
// on the shooter, and then times single engine frames. FlightSet does all of the set-up in its
// constructor: it writes and caches the flight effect, loads two skills made by Shot, and starts
// the flights. The benchmark only steps the engine that FlightSet owns, so whatever else runs in a
// frame is in the figure too, which is why a run with no projectiles stands beside it.
Ref<SkillData> Shot(const char* name, int32_t scope)
{
    auto d = MakeRef<SkillData>();
    d->name = Text(name);
    d->triggerType = SkillData::TRIGGER_TIME;
    d->triggerVal = 5;
    d->damFactor = 1;
    d->scopeType = scope;
    d->lockType = SkillData::LOCK_NEAREST;
    d->flySpeed = 1;
    return d;
}

struct FlightSet
{
    explicit FlightSet(int32_t straight, int32_t homing)
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        auto& level = engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        auto& cache = engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        ResourcePackWriter writer("Sources/Product/Skills");
        // The effect loops, so its one-second duration does not end it while a projectile still
        // flies.
        const std::string json = R"({"name":"fx_fly","components":[{"type":"ParticleSystem","duration":1,)"
                                 R"("loop":true,"startLifetime":1}]})";
        (void)writer.AddAsset("Sources/Product/Skills/fx_fly.prefab", AssetKind::Template,
                              std::vector<uint8_t>(json.begin(), json.end()));
        (void)writer.WriteFile(Paths::Persistent() / "sources/product/skills");
        // Ties the short name to the prefab path; the path must be the one given to AddAsset
        // above, and the name the one used for caching and in flyFxFullName.
        manager.LoadAssetMapping("fx_fly,Sources/Product/Skills/fx_fly.prefab\r\n");
        bool cached = false;
        // Completion comes through the callback, so frames are run until it sets the flag, at most
        // 100 of them.
        cache.CacheAssets(false, "skills", nullptr, [&cached] { cached = true; }, {"fx_fly"});
        for (int i = 0; i < 100 && !cached; ++i)
            engine.RunFrames(1);

        Soldier& shooter = Unit(level, CampType::Red, {0, 0});
        Soldier& far = Unit(level, CampType::Black, {0, 100000});
        List<Ref<SkillData>> defs = List<Ref<SkillData>>::New();
        // The order matters: launch picks the skills by index, 0 for straight and 1 for homing.
        defs.Add(Shot("straight", SkillData::SCOPE_ALL));
        defs.Add(Shot("homing", SkillData::SCOPE_FLY_SINGLE_TRACE));
        shooter.skills->Reload(defs, -1, 0);
        for (int32_t i = 0; i < 2; ++i)
        {
            SoldierSkill* sk = shooter.skills->GetAnySkill(i);
            sk->flyFxFullName = "fx_fly";
            // About 31 years, so that no projectile reaches the end of its life during a run.
            sk->flyLifeSec = 1e9f;
            sk->runningCnt = 1000000; // a release that never ends: every projectile launches
        }
        level.gaming = true;
        const auto launch = [&](int32_t ith, int32_t n, Soldier* target, Vector2 point)
        {
            SoldierSkill* sk = shooter.skills->GetAnySkill(ith);
            for (int32_t k = 0; k < n; ++k)
                shooter.StartCoroutine(SoldierSkill::DoSkillFly(
                    sk->weak_from_this(), target ? Handle<Soldier>(*target) : Handle<Soldier>(), point, 0, 1, k));
        };
        // The point lies 1,000,000 away and the homing target 100,000, both far beyond the flight
        // speed of 1 set in Shot.
        launch(0, straight, nullptr, {0, 1000000});
        launch(1, homing, &far, far.Pos());
        // These frames belong to the set-up, so the first steps of the new flights stay out of the
        // timed loop.
        engine.RunFrames(2);
    }

    // Makes a unit at full life (100 of 100) and enters it in its camp's list on the level: Red in
    // player, any other camp in activeEnemy.
    Soldier& Unit(LevelBehaviour& level, CampType camp, Vector2 pos)
    {
        Soldier& unit = binding::Add(engine.CreateObject("unit"));
        unit.camp = camp;
        unit.fightData = MakeRef<FightData>();
        unit.fightData->life = 100;
        unit.oriFightData = MakeRef<FightData>();
        unit.oriFightData->life = 100;
        unit.MoveTo(pos);
        // The plane's second coordinate is the body's z: {0, 100000} becomes {0, 0, 100000}.
        unit.MoveBody({pos.x, 0, pos.y});
        (camp == CampType::Red ? level.player : level.activeEnemy).emplace_back(unit);
        return unit;
    }

    // Declared before the engine, so the data root is in place when the engine is made and is
    // removed only after the engine is gone.
    ScopedDataRoot root{"zev-flight-bench"};
    Engine engine;
};

void BM_FrameOfProjectiles(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    // 40 gives 30 straight and 10 homing, and 0 gives none but keeps the same units, skills and
    // cached effect. Both divisions round down, so n should be a multiple of 4: 10 would launch 7
    // and 2, one fewer than the counter below reports.
    FlightSet set(n * 3 / 4, n / 4);
    for (auto _ : state)
        set.engine.RunFrames(1);
    state.counters["projectiles"] = static_cast<double>(n);
}
// The arguments become part of the run names, "/0" and "/40", which the goals below refer to.
BENCHMARK(BM_FrameOfProjectiles)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_FrameOfProjectiles/0", zev::bench::Reported()},
                              {"BM_FrameOfProjectiles/40", zev::bench::Over("BM_FrameOfProjectiles/0", 3e-6)}};
