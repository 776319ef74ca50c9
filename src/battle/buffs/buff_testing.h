#pragma once

// Test-only: a seeded, fighting level and units whose buffs are applied directly.

#include "battle/buffs/buff.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/level/level_testing.h"
#include "core/fight_hud_info_type.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "protocol/messages/battle_units.h"

#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
/// A seeded, fighting level that records the HUD popups and the blood messages, and fighting units with computed
/// attributes, beside the level part: Start in SetUp, after the level's.
struct BuffPart
{
    struct Popup
    {
        Soldier* unit;
        FightHUDInfoType type;
        int32_t val;
    };

    explicit BuffPart(LevelPart& l) : levelPart(l) {}

    void Start()
    {
        levelPart.level->SeedGenerators(12345);
        levelPart.level->gaming = true;
        GlobalDelegate::showFightHUDText = [this](Handle<Soldier> unit, bool, FightHUDInfoType type, int32_t val) {
            popups.push_back({unit.Get(), type, val});
        };
        levelPart.bus->Subscribe(MsgDef::Notify_DecreaseBlood,
                                 MsgAction::Bind(token, &blood, [this](const Variant& v) { blood.push_back(v); }));
    }

    /// A fighting unit with computed attributes: attack, defence factors and the country bounds of a real record.
    Soldier& Fighter(CampType camp, int64_t life, float atk = 1000)
    {
        Soldier& unit = levelPart.MakeUnit(camp, life);
        FightData base;
        base.life = life;
        base.totalLife = life;
        base.DEF_FACTOR = FightData::INI_DEF_FACTOR;
        base.DODGE_FACTOR = FightData::INI_DODGE_FACTOR;
        base.minDefPercent = 0;
        base.maxDefPercent = 10;
        base.minCountryFactor = FightData::INI_MIN_COUNTRY_FACTOR;
        base.maxCountryFactor = FightData::INI_MAX_COUNTRY_FACTOR;
        unit.fightData = FightData::Compute(base);
        unit.fightData->_atk = atk;
        unit.oriFightData = FightData::Create(base);
        return unit;
    }

    /// Applies a buff as a skill does: val is the definition's whole number, ms the definition's milliseconds.
    static void Apply(Soldier& target, int32_t id, Soldier* sender, const buffs::BuffSkill* skill, float val, float ms)
    {
        target.buff->Enable(id, sender, skill, val, ms / 1000);
    }

    /// Tip texts for every buff id ("tip0" ...); no effects.
    static TableDef TipsTable()
    {
        ColumnDef keys{"key", {}};
        ColumnDef fx{"fx", {}};
        ColumnDef pos{"pos", {}};
        ColumnDef tips{"tip", {}};
        for (int i = 0; i < SoldierBuffs::totalCnt; ++i)
        {
            keys.cells.push_back(std::to_string(i));
            fx.cells.push_back("");
            pos.cells.push_back("-1");
            tips.cells.push_back("tip" + std::to_string(i));
        }
        return {"skill_buff_res", {keys, fx, pos, tips}};
    }

    /// The next draw of the battle's generator, without taking it.
    float PeekDraw() const
    {
        auto copy = *levelPart.level->randGenerator;
        return copy.Randf();
    }

    LevelPart& levelPart;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<Popup> popups;
    std::vector<Variant> blood;
};

/// The buff part on the level fixture, under the names the buff tests use.
class BuffTest : public LevelTest
{
protected:
    using B = SkillData::BuffIds;
    using Popup = BuffPart::Popup;

    void SetUp() override
    {
        LevelTest::SetUp();
        buffPart.Start();
    }

    Soldier& Fighter(CampType camp, int64_t life, float atk = 1000) { return buffPart.Fighter(camp, life, atk); }
    static void Apply(Soldier& target, int32_t id, Soldier* sender, const buffs::BuffSkill* skill, float val, float ms)
    {
        BuffPart::Apply(target, id, sender, skill, val, ms);
    }
    void Step(int32_t n = 1) { engine.RunFrames(n); }
    void UseTips() { UseTables({BuffPart::TipsTable()}); }
    float PeekDraw() const { return buffPart.PeekDraw(); }

    BuffPart buffPart{levelPart};
    std::shared_ptr<int>& token = buffPart.token;
    std::vector<Popup>& popups = buffPart.popups;
    std::vector<Variant>& blood = buffPart.blood;
};
} // namespace zev::testing
