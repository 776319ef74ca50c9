#pragma once

// Test-only: a scripted stand-in for the battle level, camera table fixtures and a fixture that
// builds the camera object with its tables.

#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_level.h"
#include "battle/stage/battle_camera_poses.h"
#include "battle/stage/battle_camera_sequences.h"
#include "battle/stage/battle_camera_tables.h"
#include "core/msg_center.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/battle_units.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
/// A level whose answers the test sets; it records dialogues, phase writes and battle starts as
/// lines of `trace`, each with the camera's current pose.
class ScriptedLevel final : public BattleCameraLevel
{
public:
    LevelMode mode = LevelMode::PVE;
    int32_t specId = 0;
    int32_t specPhase = 0;
    float roadMaxX = 12;
    List<Ref<WarriorData>> warriors = List<Ref<WarriorData>>::New();
    std::optional<Vector2> avgAll;
    std::optional<Vector2> avgRed;
    std::optional<float> bossFrontZ;
    std::optional<std::pair<Vector2, Vector2>> playerBox; // min, max
    int32_t bossCnt = 0;
    bool noEnemy = false;
    int32_t dialogueFrames = 2;
    int32_t battleStarts = 0;
    Random random{1234};
    std::vector<std::string> trace;

    LevelMode GameMode() const override { return mode; }
    int32_t SpecId() const override { return specId; }
    int32_t SpecPhase() const override { return specPhase; }
    void updateSpecPhase(int32_t phase) override
    {
        specPhase = phase;
        trace.push_back("phase " + std::to_string(phase) + " @" + Pose());
    }
    float RoadMaxX() const override { return roadMaxX; }
    List<Ref<WarriorData>> GetWarriorData(CampType) const override { return warriors; }
    bool GetAvgPosOf(CampType, bool, bool, Vector2& pos) const override
    {
        if (avgRed)
            pos = *avgRed;
        return avgRed.has_value();
    }
    bool GetAvgPosOfLiveAll(Vector2& pos) const override
    {
        if (avgAll)
            pos = *avgAll;
        return avgAll.has_value();
    }
    bool GetFrontZPosOfLiveBossEnemy(float& frontZ) const override
    {
        if (bossFrontZ)
            frontZ = *bossFrontZ;
        return bossFrontZ.has_value();
    }
    bool GetMaxMinOfLiveWujiangPlayers(Vector2& min, Vector2& max) const override
    {
        if (!playerBox)
        {
            min = {FLT_MAX, FLT_MAX};
            max = {-FLT_MAX, -FLT_MAX};
            return false;
        }
        min = playerBox->first;
        max = playerBox->second;
        return true;
    }
    int32_t GetActiveEnemyBossCnt(CampType) const override { return bossCnt; }
    bool NoEnemy(CampType) const override { return noEnemy; }
    Routine DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime) override
    {
        trace.push_back("dialogue " + debuteKey + (stopTime ? " stopped" : "") + (playerName.empty() ? "" : " ?") +
                        " @" + Pose());
        for (int32_t i = 0; i < dialogueFrames; ++i)
            co_await NextFrame();
    }
    void DoStartBattle() override
    {
        ++battleStarts;
        trace.push_back("start @" + Pose());
    }
    Random& battleRandom() override { return random; }

    static std::string Pose()
    {
        const BattleCamera* bc = BattleCamera::instance();
        return bc && bc->nowCam ? bc->nowCam->name : "-";
    }
};

/// "cam_def" rows: name, kind, position, Euler angles, fov, min, max, offset.
inline TableDef CamDef(std::vector<std::vector<std::string>> rows)
{
    return Rows("cam_def",
                {"camName", "camType", "x", "y", "z", "rx", "ry", "rz", "fov", "minFov", "maxFov", "ox", "oy", "oz"},
                std::move(rows));
}

/// A sequence table: id, situation, pose, transFrame, tween, waitSec.
inline TableDef CamSeqTable(std::string name, std::vector<std::vector<std::string>> rows)
{
    return Rows(std::move(name), {"id", "situation", "cam", "transFrame", "tweenType", "waitSec"}, std::move(rows));
}

/// A still pose per name, at x = index, looking down the road.
inline std::vector<std::vector<std::string>> StaticPoses(const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < names.size(); ++i)
        rows.push_back({names[i], "static", std::to_string(i), "10", "-10", "30", "0", "0", "40"});
    return rows;
}

/// The situations of the prologue's camera script, in the script's order.
inline std::vector<std::string> PrologueSituations()
{
    return {"begin_zhaoyun1",  "begin_zhaoyun2",   "begin_weiyan0",     "begin_weiyan1",
            "begin_weiyan1P",  "begin_weiyan2",    "begin_weiyan3",     "begin",
            "begin_weiyan4",   "begin_simayi0",    "begin_simayi1",     "begin_simayi1P1",
            "begin_simayi1P2", "begin_simayi2",    "begin_zhugeliang0", "begin_zhugeliang1",
            "begin_simayi4",   "begin_zhugeliang2"};
}

/// The prologue's camera script "camseq_xz_s1" over one still pose per situation, with "cam_def": each play
/// lasts 20 frames.
inline std::vector<TableDef> PrologueCameraTables()
{
    const std::vector<std::string> situations = PrologueSituations();
    std::vector<std::vector<std::string>> steps;
    for (std::size_t i = 0; i < situations.size(); ++i)
        steps.push_back({std::to_string(i + 1), situations[i], situations[i], "20"});
    return {CamDef(StaticPoses(situations)), CamSeqTable("camseq_xz_s1", steps)};
}

/// The camera object "BattleCam" (engine camera and BattleCamera), the message bus, the tables and
/// the stand-in level bound through the hook.
class BattleCameraTest : public TablesTest
{
protected:
    void SetUp() override
    {
        BattleCameraLevelHook::current = [this]() -> BattleCameraLevel* { return levelBound ? &level : nullptr; };
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        GameObject& object = engine.CreateObject("BattleCam");
        object.AddComponent<Camera>();
        bc = &object.AddComponent<BattleCamera>();
    }

    void Step(int32_t frames = 1)
    {
        for (int32_t i = 0; i < frames; ++i)
            engine.Step(Engine::DefaultStep);
    }
    [[nodiscard]] Camera& camera() { return *bc->engineCamera(); }
    [[nodiscard]] Transform& camTransform() { return bc->transform(); }

    ScriptedLevel level; // outlives the Engine, whose routines may be its dialogues
    Engine engine;
    bool levelBound = true;
    MsgCenter* bus = nullptr;
    BattleCamera* bc = nullptr;
};

inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace zev::testing
