#pragma once

// Test-only: an Engine with the message bus and the level driver, units made in code, and the settings file and
// quality level that the battle fixtures write before their objects wake.

#include "battle/level/level_behaviour.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/battle_units.h"
#include "resources/quality_manager.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zev::testing
{
/// Writes the packaged settings file with this graphic level cap and reloads it, and stores the quality level
/// when one is given; call it with ASSERT_NO_FATAL_FAILURE before the engine's objects wake.
inline void WriteBattleSettings(int32_t maxGraphicLevel, std::optional<int32_t> qualityLevel = std::nullopt)
{
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                                 R"({"maxGraphicLevel": )" + std::to_string(maxGraphicLevel) +
                                     R"(, "waitSec": 3, "countSec": 5, "targetFPS": 30})"));
    Settings::Reload();
    if (qualityLevel)
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, *qualityLevel);
}

/// The message bus, the start-up behaviour and the level driver on an engine the fixture owns, and units made in
/// code: Start in SetUp, before any part that reads the level.
struct LevelPart
{
    explicit LevelPart(Engine& e) : engine(e) {}

    void Start()
    {
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    }

    /// A unit of the camp with the given life at a ground position; flag sets its kind.
    Soldier& MakeUnit(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0, const std::string& name = "unit")
    {
        Soldier& unit = binding::Add(engine.CreateObject(name));
        unit.camp = camp;
        unit.flag = flag;
        unit.SetFightData(MakeRef<FightData>());
        unit.SetLife(life);
        unit.oriFightData = MakeRef<FightData>();
        unit.oriFightData->life = life;
        unit.MoveTo(pos);
        return unit;
    }
    /// The same, placed in its camp's list of the level.
    Soldier& Enter(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0)
    {
        Soldier& unit = MakeUnit(camp, life, pos, flag);
        Join(unit);
        return unit;
    }
    /// Places the unit in its camp's list of the level.
    void Join(Soldier& unit) { (unit.camp == CampType::Red ? level->player : level->activeEnemy).emplace_back(unit); }

    Engine& engine;
    MsgCenter* bus = nullptr;
    LevelBehaviour* level = nullptr;
};

/// The tables part and the level part on an engine; the battle fixtures derive from it and hold their own parts.
class LevelTest : public ::testing::Test
{
protected:
    void SetUp() override { levelPart.Start(); }
    void TearDown() override { tableRoot.Stop(); }
    void UseRoot(Ref<ResTableContainer::ResRoot> root) { tableRoot.UseRoot(root); }
    void UseTables(const std::vector<TableDef>& tables) { tableRoot.UseTables(tables); }
    void UseSampleRoot() { tableRoot.UseSampleRoot(); }
    void FirstLoadOfThisTest() { tableRoot.FirstLoadOfThisTest(); }

    Soldier& MakeUnit(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0, const std::string& name = "unit")
    {
        return levelPart.MakeUnit(camp, life, pos, flag, name);
    }
    Soldier& Enter(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0)
    {
        return levelPart.Enter(camp, life, pos, flag);
    }

    TablesPart tableRoot;
    ScopedDataRoot root{"zev-level"};
    Engine engine;
    LevelPart levelPart{engine};
    MsgCenter*& bus = levelPart.bus;
    LevelBehaviour*& level = levelPart.level;
};
} // namespace zev::testing
