#pragma once

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/value_buffs.h"
#include "battle/units/soldier.h"

#include <cstdint>

namespace zev::combat
{
using HitDamType = Soldier::HitDamType;

/// The outcome of one draw r against hit chance h and critical chance c. A normal attack is critical from the
/// bound on; a skill only above it.
[[nodiscard]] HitDamType RollOf(float h, float c, float r, bool isSkill);
/// The chance that a normal attack of attacker on defender hits: at least one in four.
[[nodiscard]] float NormalHitChance(const FightData& attacker, const FightData& defender);

/// Roll and amount of a normal attack of enemy on defender: one draw of the level's generator (none when the
/// defender cannot be damaged), the spread from the battle's own generator, reflection, defence and the
/// attacker's statistics. The caller applies the damage.
HitDamType NormalDamageBy(Soldier& defender, Soldier& enemy, float& damage);
/// Defence percent of the attacker's kind after the shields, then the country factor.
float DamageAfterDefense(Soldier& defender, Soldier& attacker, float damage);
using buffs::CountryFactor;
float DamAfterCountry(const Soldier& defender, const Soldier& attacker, float damage);

/// Applies damage of a roll's kind from enemy (may be null): taken-damage factor, revival, kill credit, skill
/// charge, message 115, triggers and the floating number. Nothing while the level is not fighting or the unit is
/// already dead; reaching 0 kills nobody here, the death state notices it.
void DecHp(Soldier& unit, float damage, HitDamType type, Soldier* enemy);
/// The roll and its damage; on a hit the enemy's life steal acts. Returns the damage.
float DoHitByAttack(Soldier& defender, Soldier& enemy);
/// A normal attack of enemy reached defender: attacker memory, damage, hurt animation, hit effect and sound.
void HitByAttack(Soldier& defender, Soldier& enemy);

/// Raises the skill grade by at least one up to its maximum; message 138 with the new grade.
void GradeUp(Soldier& unit, int32_t up);
/// Grade 0 and message 139.
void GradeClear(Soldier& unit);
/// Nested freezes: the look freezes on the first and thaws on the last.
void FreezeOne(Soldier& unit);
void UnFreezeOne(Soldier& unit);

/// Fills the buffs' damage hooks and the hit listener's attack hook with this pipeline. Called when a level wakes;
/// hooks already filled are kept.
void BindDamageHooks();
} // namespace zev::combat
