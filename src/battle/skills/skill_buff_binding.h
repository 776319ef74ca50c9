#pragma once

namespace zev
{
/// Fills the buffs' unit hooks that the skill manager owns (charge, per-skill damage, trigger-skill releases) and a
/// fleeing unit's steering, the lower systems' questions of the skills (UnitSkillHooks) and the skill hits
/// (UnitHitHooks::bySkill). Hooks already filled are kept. Called when a level wakes.
void BindSkillBuffHooks();

class Soldier;
/// One frame of a fleeing unit: it runs back along its road, kept on the road, facing its heading.
void FleeStep(Soldier& unit);
} // namespace zev
