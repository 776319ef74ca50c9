#pragma once

// Test-only: a seeded, fighting level and units whose buffs are applied directly.

#include "battle/buffs/buff.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/level/level_testing.h"
#include "battle/units/battle_events.h"
#include "core/fight_hud_info_type.h"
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

    /// The HUD texts the fight told its watchers, handed over whenever a test reads them (the screen takes them at
    /// its frame's end).
    class PopupLog
    {
    public:
        explicit PopupLog(LevelPart& l) : levelPart(l) {}
        void Record(const HudText& text)
        {
            kept.push_back({text.unit.Get(), static_cast<FightHUDInfoType>(text.infoType), text.value});
        }
        std::vector<Popup>& All()
        {
            levelPart.level->events.Drain();
            return kept;
        }
        [[nodiscard]] size_t size() { return All().size(); }
        [[nodiscard]] bool empty() { return All().empty(); }
        Popup& back() { return All().back(); }
        Popup& operator[](size_t i) { return All()[i]; }
        auto begin() { return All().begin(); }
        auto end() { return All().end(); }
        void clear() { All().clear(); }

    private:
        LevelPart& levelPart;
        std::vector<Popup> kept;
    };

    explicit BuffPart(LevelPart& l) : levelPart(l), popups(l) {}

    void Start()
    {
        levelPart.level->SeedGenerators(12345);
        levelPart.level->gaming = true;
        BattleWatchers::listeners.push_back(
            [this](const BattleEvent& e)
            {
                if (const auto* text = std::get_if<HudText>(&e))
                    popups.Record(*text);
            });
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
        unit.SetFightData(FightData::Compute(base));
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
    PopupLog popups;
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
    BuffPart::PopupLog& popups = buffPart.popups;
    std::vector<Variant>& blood = buffPart.blood;
};
} // namespace zev::testing
