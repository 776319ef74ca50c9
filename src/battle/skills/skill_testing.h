#pragma once

// Test-only: fighting units with runtime skills built from definitions written in code, and a "skill_res"
// table of presentation rows.

#include "battle/buffs/buff_testing.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "engine/time.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
/// Runtime skills from definitions written in code on the buff part's fighting units, and "skill_res" rows.
struct SkillPart
{
    static constexpr size_t ResCells = 45;

    explicit SkillPart(BuffPart& b) : buffPart(b) {}

    /// A definition; the lists are copied in as written.
    static Ref<SkillData> Def(const std::string& name, int32_t triggerType, float triggerVal,
                              std::vector<int32_t> enbuffs = {}, std::vector<int32_t> debuffs = {})
    {
        auto d = MakeRef<SkillData>();
        d->name = Text(name);
        d->triggerType = triggerType;
        d->triggerVal = triggerVal;
        for (int32_t v : enbuffs)
            d->enbuffs.Add(v);
        for (int32_t v : debuffs)
            d->debuffs.Add(v);
        return d;
    }

    /// A fighting unit with its place in its camp's list.
    Soldier& Member(CampType camp, int64_t life, Vector2 pos = {}, float atk = 1000)
    {
        Soldier& unit = buffPart.Fighter(camp, life, atk);
        unit.MoveTo(pos);
        unit.SetBodyRadius(0.5f);
        buffPart.levelPart.Join(unit);
        return unit;
    }

    /// The unit's skills from the definitions.
    static void Load(Soldier& unit, const std::vector<Ref<SkillData>>& defs, int32_t mainSkillId = -1,
                     float initMainQi = 0)
    {
        List<Ref<SkillData>> list = List<Ref<SkillData>>::New();
        for (const Ref<SkillData>& d : defs)
            list.Add(d);
        unit.skills->Reload(list, mainSkillId, initMainQi);
    }

    /// "skill_res" rows by key ("skill_" + job + "_" + skill name); cells by column index, a row may be short.
    static TableDef SkillRows(const std::map<std::string, std::map<size_t, std::string>>& rows,
                              size_t cellsPerRow = ResCells)
    {
        std::vector<ColumnDef> columns;
        columns.push_back({"skillFullName", {}});
        for (size_t c = 0; c < cellsPerRow; ++c)
            columns.push_back({"c" + std::to_string(c), {}});
        for (const auto& [key, cells] : rows)
        {
            columns[0].cells.push_back(key);
            for (size_t c = 0; c < cellsPerRow; ++c)
            {
                const auto it = cells.find(c);
                columns[c + 1].cells.push_back(it == cells.end() ? std::string() : it->second);
            }
        }
        return {"skill_res", columns};
    }

    BuffPart& buffPart;
};

/// The buff fixture with the skill part, under the names the skill tests use.
class SkillTest : public BuffTest
{
protected:
    static Ref<SkillData> Def(const std::string& name, int32_t triggerType, float triggerVal,
                              std::vector<int32_t> enbuffs = {}, std::vector<int32_t> debuffs = {})
    {
        return SkillPart::Def(name, triggerType, triggerVal, std::move(enbuffs), std::move(debuffs));
    }
    Soldier& Member(CampType camp, int64_t life, Vector2 pos = {}, float atk = 1000)
    {
        return skillPart.Member(camp, life, pos, atk);
    }
    static void Load(Soldier& unit, const std::vector<Ref<SkillData>>& defs, int32_t mainSkillId = -1,
                     float initMainQi = 0)
    {
        SkillPart::Load(unit, defs, mainSkillId, initMainQi);
    }
    void UseSkillRows(const std::map<std::string, std::map<size_t, std::string>>& rows,
                      size_t cellsPerRow = SkillPart::ResCells)
    {
        UseTables({SkillPart::SkillRows(rows, cellsPerRow)});
    }

    SkillPart skillPart{buffPart};
};
} // namespace zev::testing
