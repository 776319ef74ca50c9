// One frame of marching for two camps: every unit chooses its target, tests its reach, steers (forward or seek,
// walls) and moves through its character controller, which resolves contacts with the others.
// Target: 2 × 30 units at most 10 µs; 2 × 50 reported beside it. A second case runs the units' move states
// through the engine's frame.
#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/unit_states.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "bench_goal.h"
#include "core/layer_manager.h"
#include "core/math/range_box_2d.h"
#include "core/msg_center.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
// The engine owns the objects and their components, so the raw pointers here are good only while
// this Field lives. units and starts run in parallel: starts[i] is the place units[i] returns to,
// and an entry added to one needs its partner in the other.
struct Field
{
    Engine engine;
    LevelBehaviour* level = nullptr;
    std::vector<Soldier*> units;
    std::vector<Vector2> starts;

    explicit Field(int32_t perCamp)
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        // The half width matches the walls at -6 and 6 that BM_MarchTargetSteerMove passes to
        // AvoidWall; change them together.
        level->roadMaxX = 6;
        level->roadLength = 1000;
        level->originYOffset = 10;
        for (CampType camp : {CampType::Red, CampType::Black})
            for (int32_t i = 0; i < perCamp; ++i)
            {
                // Rows of five, 2.5 apart, the camps 30 apart.
                const float x = -5 + 2.5f * static_cast<float>(i % 5);
                // Unit 7 gets x = -5 + 2.5 * 2 = 0 and rank 1, so Red stands at (0, -2.5) and
                // Black at (0, 32.5). Only the front ranks are 30 apart; later ranks stand further
                // back on their own side.
                const int32_t rank = i / 5;
                const float row = 2.5f * static_cast<float>(rank);
                const Vector2 at = camp == CampType::Red ? Vector2{x, -row} : Vector2{x, 30 + row};
                Soldier& s = binding::Add(engine.CreateObject("unit"));
                s.camp = camp;
                s.fightData = MakeRef<FightData>();
                s.fightData->life = 1000;
                s.oriFightData = MakeRef<FightData>();
                s.oriFightData->life = 1000;
                s.gameObject().SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(camp)));
                auto& cc = s.gameObject().AddComponent<CharacterController>();
                // With its centre at 1 and a height of 2 the body spans 0 to 2, so it stands on
                // the ground when MoveBody places it at height 0. midHeight and bodyRadius below
                // repeat these figures and must follow them.
                cc.center = {0, 1, 0};
                cc.height = 2;
                cc.radius = 0.5f;
                s.cc = Handle<CharacterController>(cc);
                s.bodyRadius = 0.5f;
                s.midHeight = 1;
                s._speed = s.maxSpeed = 3;
                s.atkRange = 1.2f;
                s.visionRange = 14;
                s.inRangeBox = std::make_unique<LocalUtils::AdditionalMath::Circle2D>(0.5f);
                // The unit's 2D place and its body are set by two calls, and both must get the
                // same spot: the plan's y becomes the world's z.
                s.MoveTo(at);
                s.MoveBody({at.x, 0, at.y});
                (camp == CampType::Red ? level->player : level->activeEnemy).emplace_back(s);
                units.push_back(&s);
                starts.push_back(at);
            }
        // One step before anything is timed, so the work of the first frame stays out of the
        // figures.
        engine.Step(Engine::DefaultStep);
    }

    // Only the positions go back; the units are not rebuilt, and nothing else about them is set
    // again.
    void Reset()
    {
        for (std::size_t i = 0; i < units.size(); ++i)
        {
            units[i]->MoveTo(starts[i]);
            units[i]->MoveBody({starts[i].x, 0, starts[i].y});
        }
    }
};

// One iteration is one frame of both camps, so Arg(30) means 60 units. The AI functions are called
// directly and the engine is not stepped in the loop, which leaves the engine's own frame work to
// the second case.
void BM_MarchTargetSteerMove(benchmark::State& state)
{
    Field field(static_cast<int32_t>(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state)
    {
        for (Soldier* s : field.units)
        {
            SoldierSteer& steer = ai::Steer(*s);
            Soldier* target = ai::SearchEnemy(*s);
            // A unit whose target is already in reach goes on forward instead of stopping, so
            // every unit steers and moves in every frame.
            if (target && !ai::IsInAtkRange(*s, *target))
                steer.Seek(target->Pos());
            else
                steer.Forward(LevelBehaviour::GetForward(s->camp));
            steer.AvoidWall(-6, 6);
            steer.Update();
            ai::AjustMove(*s);
        }
        // The reset is timed too, but spread thin: with 60 units it places 60 bodies once in 60
        // frames, or one per frame on average.
        if (++frames % 60 == 0)
            field.Reset(); // keep the camps marching, not mixed
    }
    // The inverted rate gives time per unit and frame: 60 units in 6 µs show as 100 ns.
    state.counters["perUnit"] =
        benchmark::Counter(static_cast<double>(field.units.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarchTargetSteerMove)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_MarchFrameOfMoveStates(benchmark::State& state)
{
    Field field(static_cast<int32_t>(state.range(0)));
    for (Soldier* s : field.units)
        frame::Begin(*s);
    // The states begun above get their first frame here, outside the timing.
    field.engine.Step(Engine::DefaultStep);
    int64_t frames = 0;
    for (auto _ : state)
    {
        field.engine.Step(Engine::DefaultStep);
        if (++frames % 60 == 0)
            field.Reset();
    }
}
BENCHMARK(BM_MarchFrameOfMoveStates)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

// Each figure beside its goal (bench_goal.h).
const bench::Goals goals{{"BM_MarchTargetSteerMove/30", bench::Us(10)},
                         {"BM_MarchTargetSteerMove/50", bench::Reported()},
                         {"BM_MarchFrameOfMoveStates", bench::Reported()}};
} // namespace
} // namespace zev
