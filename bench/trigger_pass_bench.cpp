// One fixed step's trigger pass of a battle: 60 units (character controller, hit volume, one weapon each) and
// 40 projectiles, 220 colliders, a third of them moving each step. Target: at most 10 µs per pass (the label gives the
// goal and the ratio to it).
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spatial_index.h"
#include "engine/physics/trigger_pass.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <vector>

namespace zev
{
namespace
{
/// Stands in for a unit's hit volume: counts what enters it.
class HitCounter final : public Behaviour, public TriggerReceiver
{
public:
    HitCounter() : TriggerReceiver(HearsEnter) {}
    void OnTriggerEnter(Collider&) override { ++entered; }
    int64_t entered = 0;
};

void Kinematic(GameObject& obj)
{
    auto& body = obj.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
}

struct Battle
{
    std::vector<Transform*> moving;
    std::vector<float> speed;
};

// Two camps of 30 facing each other on a road 12 wide; their fronts overlap, so pairs meet and part.
Battle MakeBattle(Engine& engine, bool battleMatrix)
{
    const char* body[] = {"Body", "Body1"};
    const char* sbody[] = {"SBody", "SBody1"};
    const char* weapon[] = {"Weapon", "Weapon1"};
    if (battleMatrix)
    {
        // Only what the routing uses meets: weapons the other camp's hit volumes, hit volumes their friends.
        for (int32_t a = 0; a < 32; ++a)
            for (int32_t b = 0; b < 32; ++b)
                Physics::IgnoreLayerCollision(a, b, true);
        for (int32_t camp = 0; camp < 2; ++camp)
        {
            Physics::IgnoreLayerCollision(LayerMask::NameToLayer(weapon[camp]), LayerMask::NameToLayer(sbody[1 - camp]),
                                          false);
            Physics::IgnoreLayerCollision(LayerMask::NameToLayer(sbody[camp]), LayerMask::NameToLayer(body[camp]),
                                          false);
        }
    }
    Battle battle;
    for (int32_t i = 0; i < 60; ++i)
    {
        const int32_t camp = i % 2;
        const float x = -5.0f + static_cast<float>((i / 2) % 6) * 2.0f;
        const int32_t rank = i / 12;
        const float y = static_cast<float>(rank) * 2.0f + (camp == 0 ? 0.0f : 3.0f);
        GameObject& unit = engine.CreateObject("unit");
        unit.SetLayer(LayerMask::NameToLayer(body[camp]));
        unit.transform().SetPosition({x, 0, y});
        auto& cc = unit.AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        cc.height = 2;
        cc.radius = 0.5f;
        GameObject& volume = engine.CreateObject("hitListener");
        volume.transform().SetParent(&unit.transform(), false);
        volume.SetLayer(LayerMask::NameToLayer(sbody[camp]));
        Kinematic(volume);
        auto& capsule = volume.AddComponent<CapsuleCollider>();
        capsule.center = {0, 1, 0};
        capsule.height = 2.4f;
        capsule.radius = 0.7f;
        capsule.isTrigger = true;
        volume.AddComponent<HitCounter>();
        GameObject& blade = engine.CreateObject("weapon");
        blade.transform().SetParent(&unit.transform(), false);
        blade.transform().SetLocalPosition({0, 1, camp == 0 ? 1.25f : -1.25f});
        blade.SetLayer(LayerMask::NameToLayer(weapon[camp]));
        Kinematic(blade);
        auto& box = blade.AddComponent<BoxCollider>();
        box.size = {1, 2, 2.5f};
        box.isTrigger = true;
        if (i % 3 == 0)
        {
            battle.moving.push_back(&unit.transform());
            battle.speed.push_back(camp == 0 ? 0.1f : -0.1f);
        }
    }
    for (int32_t i = 0; i < 40; ++i)
    {
        const int32_t camp = i % 2;
        const int32_t rank = i / 10;
        GameObject& arrow = engine.CreateObject("arrow");
        arrow.SetLayer(LayerMask::NameToLayer(weapon[camp]));
        arrow.transform().SetPosition(
            {-5.0f + static_cast<float>(i % 10), 1, static_cast<float>(rank) * 3.0f + (camp == 0 ? -1.0f : 12.0f)});
        Kinematic(arrow);
        auto& sphere = arrow.AddComponent<SphereCollider>();
        sphere.radius = 0.2f;
        sphere.isTrigger = true;
        battle.moving.push_back(&arrow.transform());
        battle.speed.push_back(camp == 0 ? 0.3f : -0.3f);
    }
    return battle;
}

/// The CPU time of this thread, which the pass runs on alone.
double CpuSeconds()
{
    timespec t{};
    (void)clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Moves every moving object one step, back and forth, so the battle keeps its shape over the run.
void Move(Battle& battle, int64_t step)
{
    const float sign = (step / 40) % 2 == 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < battle.moving.size(); ++i)
    {
        Transform& t = *battle.moving[i];
        const Vector3 p = t.position();
        t.SetPosition({p.x, p.y, p.z + sign * battle.speed[i]});
    }
}

// range(0): 1 moves a third of the objects before each pass, 0 moves none (the pass alone).
// range(1): 1 with the battle's layer matrix, 0 with every layer meeting every other.
void BM_TriggerPass(benchmark::State& state)
{
    const bool moving = state.range(0) != 0;
    Engine engine;
    Battle battle = MakeBattle(engine, state.range(1) != 0);
    detail::TriggerPass pass;
    int64_t step = 0;
    std::vector<const Collider*> moved;
    (void)detail::RefreshPhysicsIndex(moved);
    pass.Run(detail::PhysicsRegistry::Colliders());
    double passSeconds = 0;
    double indexSeconds = 0;
    for (auto _ : state)
    {
        if (moving)
            Move(battle, step++);
        // The index's refresh, which the step runs anyway, names what moved; timed apart from the pass and left out
        // of the iteration's time, as before the pass followed it.
        state.PauseTiming();
        const double refreshed = CpuSeconds();
        moved.clear();
        const bool followed = detail::RefreshPhysicsIndex(moved);
        const double start = CpuSeconds();
        indexSeconds += start - refreshed;
        state.ResumeTiming();
        // A copy, as the physics step makes: receivers may change the list.
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders, followed ? &moved : nullptr);
        passSeconds += CpuSeconds() - start;
    }
    state.counters["colliders"] = static_cast<double>(detail::PhysicsRegistry::Colliders().size());
    state.counters["pairs"] = static_cast<double>(pass.PairCount());
    constexpr double GoalUs = 10;
    const double us = state.iterations() > 0 ? passSeconds / static_cast<double>(state.iterations()) * 1e6 : 0;
    state.counters["index_us"] =
        state.iterations() > 0 ? indexSeconds / static_cast<double>(state.iterations()) * 1e6 : 0;
    state.counters["goal_us"] = GoalUs;
    state.counters["of_goal"] = us / GoalUs;
    char label[64];
    std::snprintf(label, sizeof label, "goal %.0f us, %.1fx of goal", GoalUs, us / GoalUs);
    state.SetLabel(label);
}
BENCHMARK(BM_TriggerPass)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

// The moves alone, the share of the moving figures above that is not the pass.
void BM_MovesOnly(benchmark::State& state)
{
    Engine engine;
    Battle battle = MakeBattle(engine, false);
    int64_t step = 0;
    for (auto _ : state)
        Move(battle, step++);
}
BENCHMARK(BM_MovesOnly)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_MovesOnly", zev::bench::Reported()}};
