// The skill system's functions over a unit, and the unit's parts it makes, ticks, reloads and clears (bound into
// UnitLifeHooks): they live here, in the skills' folder above the buffs, so that the unit's own folder never
// includes them.
#include "battle/skills/soldier_parts.h"

#include "battle/buffs/soldier_buffs.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_clips.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_hooks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
// A unit's clip draws come from its battle's seeded generator: which swing it makes decides its timing.
Soldier::Soldier()
{
    clipDraw = &clips::Draw;
}

Soldier::~Soldier() = default;

} // namespace zev

namespace zev::skills
{
void BindUnitLifeHooks()
{
    UnitLifeHooks::makeParts = [](Soldier& unit)
    {
        unit.skills = std::make_unique<Soldier::SkillManager>(unit);
        // The buffs belong to binding; a unit woken without it still answers its control tests.
        unit.buff = std::make_unique<Soldier::Buffs>(unit);
    };
    UnitLifeHooks::newBuffs = [](Soldier& unit) { unit.buff = std::make_unique<Soldier::Buffs>(unit); };
    UnitLifeHooks::reloadSkills = [](Soldier& unit, const WarriorData& data)
    { unit.skills->Reload(data.skill, data.mainSkillId, data.lq); };
    UnitLifeHooks::reviveSkills = [](Soldier& unit, const WarriorData& wd)
    {
        if (!unit.skills->HasSkill())
            unit.skills->Reload(wd.skill, wd.mainSkillId, wd.lq);
    };
    UnitLifeHooks::clearParts = [](Soldier& unit)
    {
        unit.skills->Clear();
        unit.buff->Terminate();
    };
    UnitLifeHooks::skillTick = [](Soldier& unit) { unit.skills->UpdateInFrame(); };
    UnitSkillHooks::accQiByRound = [](Soldier& unit) { unit.skills->AccQiByRound(); };
}

std::vector<int64_t> GetSkillDamage(const Soldier& unit)
{
    return unit.skills ? unit.skills->GetSkillDamage() : std::vector<int64_t>{};
}

void ReloadSkillForShow(Soldier& unit, const WarriorData& wd)
{
    unit.buff->Terminate();
    if (const BattleField* level = BattleField::Current())
        for (Soldier* enemy : level->GetEnemies(unit.camp))
            if (enemy && enemy->buff)
                enemy->buff->Terminate();
    if (wd.skill.IsNullOrEmpty())
        return;
    if (const Ref<SkillData>& first = wd.skill[0])
        unit.grade = first->grade;
    unit.skills->Reload(wd.skill, wd.mainSkillId, wd.lq);
    looks::ReloadSoldierFxForShow(unit, wd);
}

void BeginSkills(Soldier& unit)
{
    unit.skills->OnBattleBegin();
}

bool IsSkillMsg(const Soldier& unit, int32_t routineId)
{
    return unit.skills && unit.skills->IsSkillMsg(routineId);
}

bool CanBeInterrupted(const Soldier& unit)
{
    return unit.skills && unit.skills->MayBeInterrupted() &&
           !(unit.buff && unit.buff->IsEnabled(SkillData::BuffIds::invincible));
}

int32_t RoundSkillId(Soldier& unit)
{
    return unit.skills ? unit.skills->GetRoundSkillId() : -1;
}

int32_t PoundSkillId(Soldier& unit)
{
    return unit.skills ? unit.skills->GetPoundSkillId() : -1;
}

void AccSkillHurt(Soldier& unit, float dHp)
{
    if (unit.skills)
        unit.skills->AccHurt(dHp);
}

void AccQiByDamage(Soldier& unit, float dHp)
{
    if (unit.skills)
        unit.skills->AccQiByDamage(dHp);
}

void AccQiByEnemyDead(Soldier& unit)
{
    if (unit.skills)
        unit.skills->AccQiByEnemyDead();
}

void SetSkillGrade(Soldier& unit, int32_t value)
{
    if (unit.skills)
        unit.skills->SetGrade(value);
}
} // namespace zev::skills
