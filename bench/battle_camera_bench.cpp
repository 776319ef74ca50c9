// One camera frame of a battle: the follow pose with its filters, the final placement, and the
// level's read of the visible half road (CamHalfLenZ), against a level that answers at once.
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_level.h"
#include "battle/stage/battle_camera_poses.h"
#include "bench_goal.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace zev;

class MovingLevel final : public BattleCameraLevel
{
public:
    float z = 0;
    Random random;

    LevelMode GameMode() const override { return LevelMode::PVE; }
    int32_t SpecId() const override { return 0; }
    int32_t SpecPhase() const override { return 0; }
    void updateSpecPhase(int32_t) override {}
    float RoadMaxX() const override { return 12; }
    List<Ref<WarriorData>> GetWarriorData(CampType) const override { return {}; }
    bool GetAvgPosOf(CampType, bool, bool, Vector2& pos) const override { return GetAvgPosOfLiveAll(pos); }
    bool GetAvgPosOfLiveAll(Vector2& pos) const override
    {
        pos = {0, z};
        return true;
    }
    bool GetFrontZPosOfLiveBossEnemy(float&) const override { return false; }
    bool GetMaxMinOfLiveWujiangPlayers(Vector2& min, Vector2& max) const override
    {
        min = {-3, z - 2};
        max = {4, z + 3};
        return true;
    }
    int32_t GetActiveEnemyBossCnt(CampType) const override { return 0; }
    bool NoEnemy(CampType) const override { return false; }
    Routine DebuteInBattle(std::string, std::string, bool) override { co_return; }
    void DoStartBattle() override {}
    Random& battleRandom() override { return random; }
};

void BM_BattleCameraFrame(benchmark::State& state)
{
    Engine engine;
    MovingLevel level;
    BattleCameraLevelHook::current = [&level]() -> BattleCameraLevel* { return &level; };
    GameObject& object = engine.CreateObject("BattleCam");
    object.AddComponent<Camera>();
    auto& bc = object.AddComponent<BattleCamera>();
    bc.Init(LevelMode::PVE, "bench");
    bc.nowCam =
        BattleCamera::Cam::Create("player_maxmin", {6, 14, -12}, Quaternion::Euler(40, 330, 0), 40, 32, 48, {0, 0, 2});
    float sum = 0;
    for (auto _ : state)
    {
        level.z += 0.01f;
        bc.nowCam->UpdateCamera(bc);
        bc.LateUpdate();
        sum += bc.CamHalfLenZ();
    }
    benchmark::DoNotOptimize(sum);
    BattleCameraLevelHook::current = {};
}
BENCHMARK(BM_BattleCameraFrame);

// Arg 0: the road's edges cut the screen (the longest path, two edge chords); 1: a steep view whose
// screen corners lie on the road (the first corner pair serves).
void BM_CamHalfLenZ(benchmark::State& state)
{
    Engine engine;
    MovingLevel level;
    BattleCameraLevelHook::current = [&level]() -> BattleCameraLevel* { return &level; };
    GameObject& object = engine.CreateObject("BattleCam");
    object.AddComponent<Camera>();
    auto& bc = object.AddComponent<BattleCamera>();
    bc.Init(LevelMode::PVE, "bench");
    bc.nowCam =
        BattleCamera::Cam::Create("player_maxmin", {6, 14, -12}, Quaternion::Euler(40, 330, 0), 40, 32, 48, {0, 0, 2});
    bc.nowCam->UpdateCamera(bc);
    bc.LateUpdate();
    float sum = 0;
    for (auto _ : state)
        sum += bc.CamHalfLenZ();
    benchmark::DoNotOptimize(sum);
    BattleCameraLevelHook::current = {};
}
BENCHMARK(BM_CamHalfLenZ)->Arg(0)->Arg(1);
} // namespace

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_BattleCameraFrame", zev::bench::Reported()},
                              {"BM_CamHalfLenZ", zev::bench::Reported()}};
