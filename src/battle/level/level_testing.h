#pragma once

// Test-only: an Engine with the message bus and the level driver, and units made in code.

#include "battle/level/level_behaviour.h"
#include "battle/units/soldier.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/battle_units.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
class LevelTest : public TablesTest
{
protected:
    void SetUp() override
    {
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    }

    /// A unit of the camp with the given life at a ground position; flag sets its kind.
    Soldier& MakeUnit(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0, const std::string& name = "unit")
    {
        Soldier& unit = engine.CreateObject(name).AddComponent<Soldier>();
        unit.camp = camp;
        unit.flag = flag;
        unit.fightData = MakeRef<FightData>();
        unit.fightData->life = life;
        unit.oriFightData = MakeRef<FightData>();
        unit.oriFightData->life = life;
        unit.pos = pos;
        return unit;
    }
    /// The same, placed in its camp's list of the level.
    Soldier& Enter(CampType camp, int64_t life, Vector2 pos = {}, int32_t flag = 0)
    {
        Soldier& unit = MakeUnit(camp, life, pos, flag);
        (camp == CampType::Red ? level->player : level->activeEnemy).emplace_back(unit);
        return unit;
    }

    ScopedDataRoot root{"zev-level"};
    Engine engine;
    MsgCenter* bus = nullptr;
    LevelBehaviour* level = nullptr;
};
} // namespace zev::testing
