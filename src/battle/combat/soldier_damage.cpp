/*
 * Turns a blow into lost life and its consequences. HitByAttack handles a normal attack from start
 * to finish: NormalDamageBy rolls and computes the damage, DecHp takes it from life and fires the
 * buff triggers, and then the defender flinches and the hit is announced. Damage stays a float
 * until DecHp rounds it. DecHp and DamageAfterDefense can also be reached through the hooks that
 * BindDamageHooks fills, which skips the roll, so that binding has to come before any hook call.
 * The grade and freeze functions stand apart and keep their counts on the unit.
 */
#include "battle/combat/soldier_damage.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/stage/special_fx.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_hooks.h"
#include "core/fight_hud_info_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "engine/transform.h"

#include <algorithm>
#include <string>

namespace zev::combat
{
namespace
{
using B = SkillData::BuffIds;

void Popup(Soldier& unit, FightHUDInfoType type, int64_t val)
{
    // A plain cast of a larger value would not keep it; 3,000,000,000 shows as 2,147,483,647.
    const auto v = static_cast<int32_t>(std::clamp<int64_t>(val, INT32_MIN, INT32_MAX));
    buffs::ShowHud(unit, static_cast<int32_t>(type), v);
}

void Broadcast(int32_t msgId, const Variant& payload)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(msgId, payload);
}

void UpSkillDamage(Soldier& unit, const std::string& skillName, int64_t amount)
{
    BuffUnitHooks::upSkillDamage(unit, skillName, amount);
}
} // namespace

// Splits one roll r into three bands. With h = 0.8 and c = 0.25, r up to 0.2 misses, r up to about
// 0.8 is normal and the rest is critical, so c is the share of hits, not of all attacks. Skills
// differ at the boundary alone: a roll equal to critFrom is critical for a normal attack and
// normal for a skill.
HitDamType RollOf(float h, float c, float r, bool isSkill)
{
    if (r <= 1 - h)
        return HitDamType::Miss;
    const float critFrom = (1 - h) + h * (1 - c);
    const bool crit = isSkill ? r > critFrom : r >= critFrom;
    return crit ? HitDamType::Crit : HitDamType::Normal;
}

float NormalHitChance(const FightData& attacker, const FightData& defender)
{
    // The floor comes after the clamp, so the chance lies between 0.25 and 1 however strong the
    // dodge.
    return std::max(Mathf::Clamp01(attacker.hitPercent() * defender.dodgePercent()), 0.25f);
}

HitDamType NormalDamageBy(Soldier& defender, Soldier& enemy, float& damage)
{
    // Cleared first so that the early returns report no damage. The guard below returns Normal
    // rather than Miss, which keeps DecHp from showing a miss for a blow that was not allowed.
    damage = 0;
    BattleField* level = BattleField::Current();
    if (!level || !defender.fightData || !enemy.fightData || !buffs::CanBeDamagedBy(defender, enemy))
        return HitDamType::Normal;
    const float h = NormalHitChance(*enemy.fightData, *defender.fightData);
    const float c = FightData::GetCritPercentOf(*enemy.fightData, *defender.fightData);
    const float r = level->Rand().Randf();
    const HitDamType type = RollOf(h, c, r, false);
    if (type == HitDamType::Miss)
        return type;
    float a = enemy.fightData->atk();
    if (type == HitDamType::Crit)
        a *= enemy.oriFightData ? enemy.oriFightData->critMulti : 1.0f;
    a *= level->battleRandom().Range(1 - Soldier::damPerturb, 1 + Soldier::damPerturb);
    // Reflection works from the perturbed value before shield, defence and country factor reduce
    // it.
    if (defender.buff)
        defender.buff->reflect().TryReflect(enemy, a);
    damage = DamageAfterDefense(defender, enemy, a);
    // The tallies drop the fraction and precede the taken-damage factor, so they can differ from
    // the life lost: 12.7 counts as 12 here, while DecHp at factor 1 takes 13.
    const auto amount = static_cast<int64_t>(damage);
    if (enemy.IsWujiang() || enemy.IsTherion())
    {
        enemy.totalDam += amount;
        enemy.normalDam += amount;
    }
    else if (enemy.IsSummon())
    {
        if (Soldier* owner = enemy.summonOwner.Get())
        {
            owner->totalDam += amount;
            UpSkillDamage(*owner, enemy.summonSkillName, amount);
        }
    }
    return type;
}

float DamAfterCountry(const Soldier& defender, const Soldier& attacker, float damage)
{
    return CountryFactor(defender, attacker) * damage;
}

float DamageAfterDefense(Soldier& defender, Soldier& attacker, float damage)
{
    const bool physical = attacker.oriFightData && attacker.oriFightData->IsPhyAtk();
    const float p = defender.fightData
                        ? (physical ? defender.fightData->phyDefPercent() : defender.fightData->magDefPercent())
                        : 1.0f;
    // The shield is charged with the full damage, not the defended part: if 60 of 100 gets past it
    // and p is 0.5, 30 remains before the country factor.
    const float d = buffs::DamAfterShield(defender, damage, physical ? buffs::DamKind::Phy : buffs::DamKind::Mag);
    if (p * d <= 0)
        return 0;
    return DamAfterCountry(defender, attacker, p * d);
}

// Applies damage whatever the type says, so a caller reporting a miss must pass 0. A unit already
// at zero life is skipped, which keeps a second blow from crediting the kill twice.
void DecHp(Soldier& unit, float damage, HitDamType type, Soldier* enemy)
{
    const BattleField* level = BattleField::Current();
    if (!level || !level->IsGaming() || unit.Hp() <= 0)
        return;
    int64_t dHp = 0;
    if (damage > 0)
    {
        const bool isMagic = !(enemy && enemy->fightData && enemy->fightData->IsPhyAtk());
        const double taken = static_cast<double>(buffs::TakenDamageFactor(unit, isMagic) * damage);
        // Ties go to the even number, so 2.5 takes 2 and 3.5 takes 4. Positive damage can still
        // round to 0, as 0.4 does; that is logged and processing continues.
        dHp = static_cast<int64_t>(RoundHalfEven(taken));
        unit.SetLife(unit.fightData->life - dHp);
        if (dHp <= 0)
        {
            Log(LogType::Log, "本次攻击伤害为负数：" + std::to_string(dHp));
            Log(LogType::Log, "角色为：" + (enemy ? enemy->gameObject().name : std::string()));
        }
        if (unit.fightData->life > 0)
        {
            UnitSkillHooks::accSkillHurt(unit, static_cast<float>(dHp));
            buffs::BroadcastDecreaseBlood(unit, static_cast<int32_t>(type), dHp);
        }
        else if (unit.buff && unit.buff->IsEnabled(B::autoRevive))
        {
            // A revived unit counts as no kill and sends no blood broadcast. The buff's value and
            // sender are read before Terminate ends it.
            auto& revive = unit.buff->autoRevive();
            buffs::DoRevive(unit, revive.Val(), revive.lastSender());
            revive.Terminate();
        }
        else
        {
            // An attacker that died before its blow landed earns neither the kill nor the qi.
            if (Soldier::Alive(enemy))
            {
                if (enemy->camp == CampType::Red)
                    if (Soldier* credited = buffs::CreditTarget(*enemy))
                        credited->killCnt += 1;
                if (enemy->IsWujiang())
                    UnitSkillHooks::accQiByEnemyDead(*enemy);
            }
            buffs::BroadcastDecreaseBlood(unit, static_cast<int32_t>(type), dHp);
        }
    }
    // Triggers fire after life has changed, and also for a killing blow or a hit that took
    // nothing; the popups for hits need at least 1 point.
    buffs::Trigger* mine = unit.buff ? &unit.buff->trigger() : nullptr;
    buffs::Trigger* theirs = enemy && enemy->buff ? &enemy->buff->trigger() : nullptr;
    switch (type)
    {
    case HitDamType::Miss:
        if (mine)
            mine->Dodged();
        if (theirs)
            theirs->AtkWasDodged();
        Popup(unit, FightHUDInfoType::Miss, dHp);
        return;
    case HitDamType::Normal:
        if (mine)
            mine->Damed();
        if (theirs)
            theirs->Dam();
        if (dHp >= 1)
            Popup(unit, FightHUDInfoType::Hit, dHp);
        return;
    case HitDamType::Crit:
        if (mine)
            mine->CritDamed();
        if (theirs)
            theirs->Crit();
        if (dHp >= 1)
            Popup(unit, FightHUDInfoType::CritHit, dHp);
        return;
    }
    // Reached when the number cast to HitDamType by the decHp hook matches none of the cases; life
    // has already been reduced by then.
    LogError("Unreachable state");
    if (dHp >= 1)
        Popup(unit, FightHUDInfoType::Miss, dHp);
}

// Returns the damage before the taken-damage factor and rounding, and qi gain and bite use that
// same figure.
float DoHitByAttack(Soldier& defender, Soldier& enemy)
{
    float damage = 0;
    const HitDamType type = NormalDamageBy(defender, enemy, damage);
    DecHp(defender, damage, type, &enemy);
    if (type != HitDamType::Miss)
    {
        UnitSkillHooks::accQiByDamage(defender, damage);
        if (enemy.buff)
            enemy.buff->atkBite().TryBite(damage);
    }
    return damage;
}

void HitByAttack(Soldier& defender, Soldier& enemy)
{
    if (!defender.IsAlive() || !enemy.IsAlive() || defender.IsTherion())
        return;
    const Soldier* remembered = defender.attacker.Get();
    // The first attacker is kept while it lives and still carries the stored id; a changed
    // soldierId means the object now stands for another unit.
    if ((!Soldier::Alive(remembered) || remembered->soldierId != defender.attackerId) && !enemy.IsTherion() &&
        !enemy.IsWise())
    {
        defender.attacker = Handle<Soldier>(enemy);
        defender.attackerId = enemy.soldierId;
    }
    if (DoHitByAttack(defender, enemy) <= 0)
        return;
    bool flinched = false;
    if (buffs::CanPlayNormalHitAni(defender))
    {
        // While this is set, DoAttack does not start the prepare clip over the flinch. The
        // callbacks hold a handle because the unit may be gone when they run.
        defender.hitByAtkAning = true;
        Handle<Soldier> self(defender);
        const Soldier::FinishAction end = [self]()
        {
            if (Soldier* s = self.Get())
                s->hitByAtkAning = false;
        };
        const Soldier::UpdateTest alive = [self](AnimationState&) { return Soldier::Alive(self.Get()); };
        int32_t aniId = Soldier::Ani_hit;
        if (defender.IsDoor())
            aniId = defender.doorIdleState == Soldier::DoorIdleState::Half       ? 4
                    : defender.doorIdleState == Soldier::DoorIdleState::ToBroken ? 5
                                                                                 : 3;
        defender.PlayAnimationOnce(aniId, {}, alive, end, true, 1.0f);
        flinched = true;
    }
    // Strike advances attackId before the swing plays, so during a swing it equals the swing's
    // number counted from one. In a combo of four, the first gives 1 and the last wraps to 0,
    // reported here as 4.
    if (BattleField* field = BattleField::Current())
        field->events.Emit(UnitHit{Handle<Soldier>(defender), Handle<Soldier>(enemy),
                                   enemy.attackId != 0 ? enemy.attackId : enemy.totalAtkCnt, flinched});
}

void GradeUp(Soldier& unit, int32_t up)
{
    if (unit.grade >= unit.maxGrade)
        return;
    // A step below 1 counts as 1, and the cap cuts the rest: grade 4 of 5 raised by 3 becomes 5.
    unit.grade = std::min(unit.maxGrade, unit.grade + std::max(up, 1));
    UnitSkillHooks::setSkillGrade(unit, unit.grade);
    Broadcast(MsgDef::Notify_GradeUp, Variant(unit.grade));
}

void GradeClear(Soldier& unit)
{
    unit.grade = 0;
    UnitSkillHooks::setSkillGrade(unit, 0);
    Broadcast(MsgDef::Notify_GradeClear, Variant());
}

void FreezeOne(Soldier& unit)
{
    // Freezes are counted so that overlapping ones share one shader switch: after two freezes, the
    // first UnFreezeOne leaves the look alone and the second restores it.
    if (unit.freezeCnt == 0)
        looks::SwitchShader(unit, Soldier::ShaderType::Freeze);
    ++unit.freezeCnt;
}

void UnFreezeOne(Soldier& unit)
{
    // A surplus release is ignored; a negative count would make the next freeze miss its shader
    // switch.
    if (unit.freezeCnt < 1)
        return;
    if (--unit.freezeCnt > 0)
        return;
    looks::SwitchShader(unit, Soldier::ShaderType::Normal);
    buffs::PlaySpecialFx(unit, SpecialFX::sf_unfreeze, true);
}

void BindDamageHooks()
{
    BuffUnitHooks::decHp = [](Soldier& unit, float damage, int32_t hitKind, Soldier* enemy)
    { DecHp(unit, damage, static_cast<HitDamType>(hitKind), enemy); };
    BuffUnitHooks::damageAfterDefense = [](Soldier& defender, Soldier& attacker, float damage)
    { return DamageAfterDefense(defender, attacker, damage); };
    UnitHitHooks::byAttack = [](Soldier& unit, Soldier& attacker) { HitByAttack(unit, attacker); };
}
} // namespace zev::combat
