// The unit's pass-throughs to its main skill; a unit without one answers 0, false or none.
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/soldier.h"

namespace zev
{
namespace
{
SoldierSkill* Main(const Soldier& unit)
{
    return unit.skills ? unit.skills->MainSkill() : nullptr;
}
} // namespace

float Soldier::RageVal() const
{
    const SoldierSkill* main = Main(*this);
    return main ? main->RageVal() : 0.0f;
}

Text Soldier::MainSkillName() const
{
    const SoldierSkill* main = Main(*this);
    return main ? main->Data()->name : Text();
}

bool Soldier::IsMainSkillReady() const
{
    const SoldierSkill* main = Main(*this);
    return main && main->IsReady();
}

bool Soldier::IsMainSkillRunning() const
{
    const SoldierSkill* main = Main(*this);
    return main && main->IsRunning();
}

float Soldier::MainSkillReadyRate() const
{
    const SoldierSkill* main = Main(*this);
    return main ? main->ReadyRate() : 0.0f;
}

bool Soldier::CanInterruptEnemyMainSkillRightNow() const
{
    const SoldierSkill* main = Main(*this);
    return main && main->IsReady() && main->MayInterruptEnemyMainSkill();
}

void Soldier::LoseHeart()
{
    if (SoldierSkill* main = Main(*this))
        main->LoseHeart();
}

void Soldier::SetMainQ(float q)
{
    if (SoldierSkill* main = Main(*this))
        main->AddQi(q);
}

void Soldier::TryReleaseMainSkill()
{
    if (SoldierSkill* main = Main(*this))
        main->ToRelease();
}
} // namespace zev
