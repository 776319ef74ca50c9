/*
 * Carries a skill's hits from release to reaction. DirectHit chooses by scope who is struck and
 * passes the work to DelayAction, which runs it at once or later through a coroutine. Either way
 * it arrives at skills::HitBySkill, which filters the pair and calls SkillHit for debuffs, damage,
 * effects and then death or a hurt reaction. The target's hitBySkillState gates those reactions,
 * and HitBySkillEnded returns it to Stopped. Delayed hits hold weak references and handles, so the
 * skill or its target may vanish before they land.
 */
#include "battle/ai/soldier_crowd.h"
#include "battle/ai/soldier_states.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/combat/soldier_damage.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_parts.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/battle_field.h"
#include "battle/units/crowd_index.h"
#include "engine/base/mathf.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
namespace
{
using B = SkillData::BuffIds;
using R = RoutineId_Soldier;
using HitState = Soldier::HitBySkillState;

constexpr int32_t AniHit = 3;
constexpr int32_t AniStun = 14;
constexpr int32_t AniBounce = 15;

// Sums frame times, so the action runs in the first frame whose sum reaches the delay: 0.1 s at
// 0.04 s a frame means after the third wait, at 0.12. A skill that ends during the wait cancels it
// unless runAfterSkillOver is set.
Routine Delayed(std::weak_ptr<SoldierSkill> weak, float delay, std::function<void()> action, bool runAfterSkillOver,
                bool independent)
{
    float t = 0;
    for (;;)
    {
        auto skill = weak.lock();
        if (!skill)
            co_return;
        if (t >= delay)
        {
            action();
            if (!independent)
                skill->FinishOne();
            co_return;
        }
        if (!runAfterSkillOver && !skill->IsRunning())
            co_return;
        // Dropped before the wait, else a pending action would keep the skill alive.
        skill.reset();
        co_await NextFrame();
        t += Time::deltaTime();
    }
}

Vector2 Direction(const Soldier& from, const Soldier& to)
{
    return (to.Pos() - from.Pos()).normalized();
}

/// A unit the skill killed dies its way: pushed, blown away or floated (one already floating floats on).
void DieOfSkill(SoldierSkill& sk, Soldier& target)
{
    const SkillSpecParam& p = sk.specParams.Param();
    // The kind is written into the skill itself, so it stays FloatUp for later kills too.
    if (p.hitType == buffs::HitReactionType::FloatUp)
        sk.dieType = static_cast<SoldierSkill::DieType>(Soldier::DieType::FloatUp);
    CoroutineBehaviour::Param param;
    // The two DieType enums are matched by value here, so their numbers must stay equal.
    switch (static_cast<Soldier::DieType>(sk.dieType))
    {
    case Soldier::DieType::Push:
        param = {Variant(sk.dieType), Variant(ai::SmoothedHead(*sk.owner)), Variant(sk.pushDieDist),
                 Variant(sk.pushDieTime)};
        break;
    case Soldier::DieType::CirclePush:
        param = {Variant(sk.dieType), Variant(Direction(*sk.owner, target)), Variant(sk.pushDieDist),
                 Variant(sk.pushDieTime)};
        break;
    case Soldier::DieType::BlowAway:
        param = {Variant(sk.dieType), Variant(ai::SmoothedHead(*sk.owner))};
        break;
    case Soldier::DieType::CircleBlowAway:
        param = {Variant(sk.dieType), Variant(Direction(*sk.owner, target))};
        break;
    case Soldier::DieType::FloatUp:
        // Returns without starting Dead: the float under way is renewed with this skill's force.
        if (target.GetState(R::FloatUp) == CoroutineBehaviour::State::Running)
        {
            ai::FloatUp(target, p.floatForce, p.floatForceSec, p.gravity);
            return;
        }
        param = {Variant(sk.dieType), Variant(p.floatForce), Variant(p.floatForceSec), Variant(p.gravity)};
        break;
    default:
        break;
    }
    target.Run(R::Dead, std::move(param));
}
} // namespace

// Unless independent, the action is counted in runningCnt before it runs; the immediate path takes
// the count back itself, the delayed one through FinishOne. A delay of zero acts before this
// returns, so an arriving projectile strikes in the same frame.
void SoldierSkill::DelayAction(float delayTime, std::function<void()> action, bool runAfterSkillOver, bool independent)
{
    if (!independent)
        ++runningCnt;
    if (delayTime <= 0)
    {
        action();
        if (!independent)
            --runningCnt;
        return;
    }
    owner->StartCoroutine(Delayed(weak_from_this(), delayTime, std::move(action), runAfterSkillOver, independent));
}

void SoldierSkill::DirectHit(int32_t scopeType, Soldier* target, float delayTime, bool runAfterSkillOver)
{
    std::function<void()> action;
    const std::weak_ptr<SoldierSkill> weak = weak_from_this();
    switch (scopeType)
    {
    case SkillData::SCOPE_SINGLE:
    case SkillData::SCOPE_FLY_SINGLE_TRACE:
    {
        // Looked up again when the action runs, since the unit may be gone after the delay. A null
        // target gives an empty handle, and the action strikes nobody.
        Handle<Soldier> t = target ? Handle<Soldier>(*target) : Handle<Soldier>();
        action = [weak, t]
        {
            auto skill = weak.lock();
            if (Soldier* unit = t.Get(); skill && unit)
                skills::HitBySkill(*unit, *skill);
        };
        break;
    }
    case SkillData::SCOPE_ALL:
        action = [weak]
        {
            if (auto skill = weak.lock())
                skill->DoHitAll();
        };
        break;
    case SkillData::SCOPE_PARAM_BOX_LOCAL:
    case SkillData::SCOPE_PARAM_BOX_WORLD:
        action = [weak]
        {
            if (auto skill = weak.lock())
                skill->DoHitByParamBox();
        };
        break;
    // Leaves before DelayAction, so runningCnt is untouched.
    default:
        return;
    }
    DelayAction(delayTime, std::move(action), runAfterSkillOver, false);
}

void SoldierSkill::DoHitAll()
{
    const BattleField* level = BattleField::Current();
    if (!level)
        return;
    for (Soldier* enemy : level->GetEnemies(owner->camp))
        skills::HitBySkill(*enemy, *this);
}

// Fills enemyInDirectBox and strikes nobody. The list is emptied first, so without a box or a
// level no unit of an earlier test remains in it.
void SoldierSkill::TestEnemiesInParamBox(Vector2 pivot, Vector2 forward)
{
    enemyInDirectBox.clear();
    BattleField* level = BattleField::Current();
    if (!directBox || !level)
        return;
    directBox->SetPivot(pivot, forward);
    Vector2 center;
    // Coarse pass around center, which PlacedReach sets. The crowd's body reach goes in so that a
    // unit standing outside but overlapping the box is still fetched; the circle test then decides
    // with the unit's own radius.
    const float reach =
        PlacedReach(*directBox, level->CrowdOf(BattleField::GetEnemyCamp(owner->camp)).BodyReach(), center);
    for (Soldier* enemy : level->GetEnemiesNear(owner->camp, center, reach))
        if (directBox->IsCircleInterBox(enemy->Pos(), enemy->bodyRadius))
            enemyInDirectBox.push_back(enemy);
}

void SoldierSkill::DoHitByParamBox()
{
    // The world scope lays the box at the target point along the camp's forward; otherwise it lies
    // at the owner along its model's forward.
    if (sData->scopeType == SkillData::SCOPE_PARAM_BOX_WORLD)
        TestEnemiesInParamBox(targetPos, BattleField::GetForward(owner->camp));
    else
    {
        const Vector3 f = owner->transform().forward();
        TestEnemiesInParamBox(owner->Pos(), Vector2{f.x, f.z});
    }
    // Hits may change the level's lists; the box keeps its own.
    const std::vector<Soldier*> hit = enemyInDirectBox;
    // Counts down on an unsigned index: three units give 2, 1, 0, and an empty list skips the
    // loop.
    for (size_t i = hit.size(); i-- > 0;)
        skills::HitBySkill(*hit[i], *this);
}

// damAmpMask is compared whole, so one condition applies per skill: 6 matches no case and gives 1.
float SoldierSkill::GetSkillDamFactor(const Soldier& target) const
{
    const SkillSpecParam& p = specParams.Param();
    const SoldierBuffs* b = target.buff.get();
    bool hit = false;
    switch (p.damAmpMask)
    {
    case 1:
        hit = target.IsDoor();
        break;
    case 2:
        hit = b && b->IsEnabled(B::fire);
        break;
    case 4:
        hit = b && b->IsEnabled(B::poison);
        break;
    case 8:
        hit = b && b->IsEnabled(B::bleed);
        break;
    case 16:
    {
        // Measured against the original total life: 200 left of 1000 is 0.2, which is amplified
        // when damAmpParam1 is 0.3. A missing or zero total counts as no match, which also avoids
        // dividing by zero.
        const int64_t base = target.oriFightData ? target.oriFightData->totalLife : 0;
        hit = base > 0 && target.fightData &&
              static_cast<float>(target.fightData->life) / static_cast<float>(base) < p.damAmpParam1;
        break;
    }
    default:
        break;
    }
    return hit ? p.damAmpFactor : 1.0f;
}

// Life must be taken before the IsAlive test, which chooses between dying and reacting. A skill
// without damage leaves dHp at 0 and so passes by the hurt reactions, though it can still float
// the target.
void SoldierSkill::SkillHit(Soldier& target)
{
    // Debuffs of the current stage.
    const bool staged = sData->IsMultiStage();
    // A record is id, value and milliseconds, with the stage as a fourth number when staged.
    const size_t step = staged ? 4 : 3;
    const List<int32_t>& de = sData->debuffs;
    // An incomplete record at the end is skipped: 7 numbers hold two records of 3. Stages count
    // from 0 but multiSkillRound from 1, so round 2 takes the records marked 1.
    for (size_t g = 0; g + step <= de.Count() && target.buff; g += step)
        if (!staged || de[g + 3] == multiSkillRound - 1)
            target.buff->Enable(de[g], owner, this, static_cast<float>(de[g + 1]),
                                static_cast<float>(de[g + 2]) * 0.001f);
    float dHp = 0;
    if (HasDamage())
    {
        const Soldier::HitDamType type = skills::SkillDamageBy(target, *owner, *this, dHp);
        // A miss earns the target no qi, yet still goes to DecHp with its type and 0 damage.
        if (type != Soldier::HitDamType::Miss && target.skills)
            target.skills->AccQiByDamage(dHp);
        combat::DecHp(target, dHp, type, owner);
    }
    if (hitShakeTime > 0)
        if (BattleCamera* cam = BattleCamera::instance())
            cam->Shake(hitShakeStrength, hitShakeTime);
    PlayHitFxOn(target);
    const SkillSpecParam& p = specParams.Param();
    // Also true of a unit dead before this hit, since HitBySkill lets float skills through to the
    // dead.
    if (!target.IsAlive())
    {
        DieOfSkill(*this, target);
        return;
    }
    BattleField* level = BattleField::Current();
    if (p.hitType == buffs::HitReactionType::FloatUp)
    {
        // A float has its own chance and immunity and is settled before CanBeInterrupted, so that
        // test does not hold it back.
        if (level && level->Rand().Randf() < p.floatP &&
            !(target.buff && target.buff->immune().Immune(buffs::HitReactionType::FloatUp)))
            ai::FloatUp(target, p.floatForce, p.floatForceSec, p.gravity);
        return;
    }
    if (!skills::CanBeInterrupted(target))
        return;
    if (dHp <= 0)
    {
        if (target.buff && target.buff->IsEnabled(B::stun))
            target.Play(AniStun, false, true);
        return;
    }
    if (p.hitType == buffs::HitReactionType::Normal)
    {
        skills::HitBySkillEnded(target);
        return;
    }
    // A push, bounce or break already under way is not replaced by a new reaction.
    const bool free = target.hitBySkillState == HitState::Stopped || target.hitBySkillState == HitState::Normal;
    if (!free || !level)
        return;
    const bool drawn = level->Rand().Randf() < p.hitReactionP;
    // The shield is tried only after the draw succeeds, so a reaction that would not happen does
    // not call on it.
    const bool blocked =
        drawn && target.buff && (target.buff->ctrlShield().TryShield() || target.buff->immune().Immune(p.hitType));
    if (!drawn || blocked)
    {
        skills::HitBySkillEnded(target);
        return;
    }
    int32_t ani = AniHit;
    switch (p.hitType)
    {
    case buffs::HitReactionType::Push:
    case buffs::HitReactionType::CirclePush:
        target.hitBySkillState = HitState::Push;
        // A unit already being forced gets no second pushback, but still takes the Push state and
        // the hurt animation.
        if (!target.isForcing)
        {
            const Vector2 dir =
                p.hitType == buffs::HitReactionType::Push ? ai::SmoothedHead(*owner) : Direction(*owner, target);
            target.StartCoroutine(ai::DoPushback(target, dir, p.pushDist, p.pushSec, true));
        }
        break;
    case buffs::HitReactionType::Bounce:
        target.hitBySkillState = HitState::Bounce;
        ani = AniBounce;
        break;
    case buffs::HitReactionType::BreakHit:
        target.hitBySkillState = HitState::BreakHit;
        break;
    default:
        return;
    }
    // The animation ends later, when the unit may be gone; until then the state set above turns
    // new reactions away.
    Handle<Soldier> t(target);
    skills::PlayHurtAniAndDub(target, ani,
                              [t]
                              {
                                  if (Soldier* s = t.Get())
                                      skills::HitBySkillEnded(*s);
                              });
}

void SoldierSkill::PlaySkillNormalHitAni(Soldier& target)
{
    // Needs Stopped, so this light flinch does not replace a stronger reaction.
    if (target.hitBySkillState != HitState::Stopped || !skills::CanBeInterrupted(target))
        return;
    target.hitBySkillState = HitState::Normal;
    if (buffs::IsStunned(target))
    {
        skills::HitBySkillEnded(target);
        return;
    }
    const SoldierBuffs* b = target.buff.get();
    if (b && (b->IsEnabled(B::hpShield) || (b->IsEnabled(B::magShield) && HasMagDam())))
        return;
    Handle<Soldier> t(target);
    skills::PlayHurtAniAndDub(target, AniHit,
                              [t]
                              {
                                  if (Soldier* s = t.Get())
                                      skills::HitBySkillEnded(*s);
                              });
}

// Estimates average damage per second as attack times damFactor over the seconds between releases:
// attack 200, factor 1.5 and a time trigger of 5 give 60. Outputs are zeroed first, so a skill
// without damage reports zeros. The owner's attack type decides which of the two rates is filled.
void SoldierSkill::ComputeDps(float& phyDps, float& magDps, float& dt) const
{
    phyDps = 0;
    magDps = 0;
    dt = 0;
    if (sData->damFactor <= 0 || !owner->oriFightData)
        return;
    const float v = sData->triggerVal;
    // Round and pound triggers turn attacks into seconds: 3 rounds at 1.2 s are 3.6 s, and a pound
    // is further multiplied by totalAtkCnt.
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_QI:
        dt = 10;
        break;
    case SkillData::TRIGGER_ROUND:
        dt = v * owner->secPerAtk;
        break;
    case SkillData::TRIGGER_POUND:
        dt = owner->secPerAtk * v * static_cast<float>(owner->totalAtkCnt);
        break;
    case SkillData::TRIGGER_TIME:
        dt = v;
        break;
    default:
        dt = 60;
        break;
    }
    if (dt <= 0)
        return;
    const float rate = owner->oriFightData->atk() * sData->damFactor / dt;
    (owner->oriFightData->IsPhyAtk() ? phyDps : magDps) = rate;
}

namespace skills
{
// A dead target passes only for a float skill, and a caster who died before the hit lands strikes
// nobody.
void HitBySkill(Soldier& unit, SoldierSkill& skill)
{
    if ((!unit.IsAlive() && !skill.IsFloatSkill()) || unit.IsTherion() || !Soldier::Alive(skill.owner))
        return;
    Soldier& enemy = *skill.owner;
    const Soldier* remembered = unit.attacker.Get();
    // A living attacker stays remembered; it gives way once dead, or when its id no longer matches
    // the one stored beside the handle.
    if ((!Soldier::Alive(remembered) || remembered->soldierId != unit.attackerId) && !enemy.IsTherion() &&
        !enemy.IsWise())
    {
        unit.attacker = Handle<Soldier>(enemy);
        unit.attackerId = enemy.soldierId;
    }
    skill.SkillHit(unit);
}

// One draw decides both hit and crit; damage then takes the crit multiplier, the random spread,
// defence and amplification in turn. Missing fight data or a pair barred from damage returns
// Normal with 0 damage, not Miss.
Soldier::HitDamType SkillDamageBy(Soldier& defender, Soldier& enemy, const SoldierSkill& skill, float& damage)
{
    using T = Soldier::HitDamType;
    damage = 0;
    BattleField* level = BattleField::Current();
    if (!level || !defender.fightData || !enemy.fightData || !buffs::CanBeDamagedBy(defender, enemy))
        return T::Normal;
    const float h = Mathf::Clamp01(enemy.fightData->hitPercent() * defender.fightData->dodgePercent());
    const float c = FightData::GetCritPercentOf(*enemy.fightData, *defender.fightData);
    const float r = level->Rand().Randf();
    T type = combat::RollOf(h, c, r, true);
    if (type == T::Miss)
        return type;
    float a = skill.Dam();
    if (type == T::Crit)
        a *= enemy.oriFightData ? enemy.oriFightData->skillCritMulti : 1.0f;
    a *= level->battleRandom().Range(1 - Soldier::damPerturb, 1 + Soldier::damPerturb);
    const float factor = skill.GetSkillDamFactor(defender);
    damage = combat::DamageAfterDefense(defender, enemy, a) * factor;
    // An amplified hit is reported as Crit, although skillCritMulti is applied only to a rolled
    // one.
    if (factor > 1)
        type = T::Crit;
    // Tallies take whole points, 12.9 as 12, while the caller keeps the fraction.
    const auto amount = static_cast<int64_t>(damage);
    if (enemy.IsWujiang() || enemy.IsTherion())
    {
        enemy.totalDam += amount;
        if (enemy.skills)
            enemy.skills->UpSkillDamage(skill.Name(), amount);
    }
    else if (enemy.IsSummon())
    {
        // A summon's damage is credited to its owner under the summoning skill's name, and to
        // nobody once the owner is gone.
        if (Soldier* owner = enemy.summonOwner.Get())
        {
            owner->totalDam += amount;
            if (owner->skills)
                owner->skills->UpSkillDamage(enemy.summonSkillName, amount);
        }
    }
    return type;
}

// Reopens the unit to the next reaction. Stun is played again because a hurt animation may have
// taken its place.
void HitBySkillEnded(Soldier& unit)
{
    unit.hitBySkillState = Soldier::HitBySkillState::Stopped;
    if (unit.buff && unit.buff->IsEnabled(B::stun))
        unit.Play(AniStun, false, true);
}

void PlayHurtAniAndDub(Soldier& unit, int32_t aniId, std::function<void()> onEnd)
{
    Handle<Soldier> self(unit);
    const Soldier::UpdateTest alive = [self](AnimationState&) { return Soldier::Alive(self.Get()); };
    const Soldier::FinishAction end = [onEnd = std::move(onEnd)]()
    {
        if (onEnd)
            onEnd();
    };
    int32_t id = aniId;
    // Doors ignore aniId: their idle state picks the animation, and they emit no hurt voice below.
    if (unit.IsDoor())
        id = unit.doorIdleState == Soldier::DoorIdleState::Half       ? 4
             : unit.doorIdleState == Soldier::DoorIdleState::ToBroken ? 5
                                                                      : 3;
    unit.PlayAnimationOnce(id, {}, alive, end, true, 1.0f);
    if (!unit.IsDoor())
        if (BattleField* level = BattleField::Current())
            level->events.Emit(UnitVoiced{Handle<Soldier>(unit), UnitVoiced::Line::Hurt});
}
} // namespace skills
} // namespace zev
