// The skill system's answers about a unit's main skill; a unit without one answers 0, false or none.
#include "battle/skills/soldier_main_skill.h"

#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/soldier.h"

namespace zev
{
namespace
{
// Folds two cases into one null, a unit without a skill manager and one without a main skill, so
// callers need a single check.
SoldierSkill* Main(const Soldier& unit)
{
    return unit.skills ? unit.skills->MainSkill() : nullptr;
}
} // namespace

namespace skills
{
// A 0 does not tell an uncharged main skill from a missing one.
float RageVal(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main ? main->RageVal() : 0.0f;
}

Text MainSkillName(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main ? main->Data()->name : Text();
}

bool IsMainSkillReady(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main && main->IsReady();
}

bool IsMainSkillRunning(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main && main->IsRunning();
}

float MainSkillReadyRate(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main ? main->ReadyRate() : 0.0f;
}

// Being able to interrupt is not enough; the skill must also be ready at this moment.
bool CanInterruptEnemyMainSkillRightNow(const Soldier& unit)
{
    const SoldierSkill* main = Main(unit);
    return main && main->IsReady() && main->MayInterruptEnemyMainSkill();
}

void LoseHeart(Soldier& unit)
{
    if (SoldierSkill* main = Main(unit))
        main->LoseHeart();
}

// Hands q to AddQi, so it is an amount to add and not the new level.
void SetMainQ(Soldier& unit, float q)
{
    if (SoldierSkill* main = Main(unit))
        main->AddQi(q);
}

// Makes no readiness test of its own and reports nothing back to the caller.
void TryReleaseMainSkill(Soldier& unit)
{
    if (SoldierSkill* main = Main(unit))
        main->ToRelease();
}
} // namespace skills
} // namespace zev
