// The release's clips and hit dispatch, and the boot timer.

#include "battle/skills/skill_release_steps.h"

#include "battle/skills/soldier_skill.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/soldier_life.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

#include <optional>

namespace zev
{
namespace
{
bool IsNoReleasePoint(Vector2 p)
{
    // Only x is compared, so a point with NoPoint in x counts as unset whatever its y holds.
    return p.x == SoldierSkill::NoPoint;
}

// setSkill is separate from skill because null is a real value here: with setSkill true it takes
// the skill away, with setSkill false the weapon keeps what it has. An empty `on` likewise leaves
// the switch alone. Empty hands are skipped.
void Weapons(Soldier& unit, const Ref<ISkill>& skill, bool setSkill, std::optional<bool> on)
{
    for (const Handle<WeaponBinder>* h : {&unit.leftWeapon, &unit.rightWeapon})
        if (WeaponBinder* w = h->Get())
        {
            if (setSkill)
                w->SetSkill(skill);
            if (on)
                w->OnOff(*on);
        }
}

/// The release clip of a weapon-box skill: the weapons strike for the skill, in the frame windows when it has
/// them, else through the whole clip.
void PlayWeaponSwing(SoldierSkill& skill)
{
    Soldier& u = *skill.owner;
    // The clip callbacks outlive this call, so they hold the skill weakly and do nothing once it
    // is gone.
    const std::weak_ptr<SoldierSkill> weak = skill.weak_from_this();
    if (skill.weaponFrameTest >= 0)
        u.meleeTest[static_cast<size_t>(skill.weaponFrameTest)].Clear();
    Weapons(u, skill.shared_from_this(), true, std::nullopt);
    // The swing's single ending, used both by the clip and by the path without one: the weapons
    // lose the skill and are switched off, then the run counter gets its unit back.
    const auto finish = [weak]
    {
        if (auto sk = weak.lock())
        {
            Weapons(*sk->owner, nullptr, true, false);
            sk->FinishOne();
        }
    };
    // With no clip to call finish, it must be called here, or the weapons would keep the skill and
    // the release would go on waiting for its counter unit.
    if (skill.aniId < 0 || !u.GetAniState(skill.aniId))
    {
        if (skill.aniId >= 0)
            u.PlayAnimationOnce(skill.aniId, nullptr, nullptr, nullptr, false, 1); // reports the missing clip
        finish();
        return;
    }
    // With frame windows the weapons stay untouched at the start; the update below switches them.
    const AnimationBehaviour::StateAction start = [weak](AnimationState&)
    {
        if (auto sk = weak.lock(); sk && sk->weaponFrameTest < 0)
            Weapons(*sk->owner, nullptr, false, true);
    };
    const AnimationBehaviour::UpdateTest update = [weak](AnimationState& state)
    {
        auto sk = weak.lock();
        if (!sk || !sk->IsRunning())
            return false;
        if (sk->weaponFrameTest < 0)
            return true;
        Soldier& owner = *sk->owner;
        const auto i = static_cast<size_t>(sk->weaponFrameTest);
        if (i >= owner.meleeTest.size())
            return true;
        // Only the edges of a window act; the frames in between leave the weapons as they are.
        // Each opening also advances the unit's round, so a clip with two openings strikes in two
        // rounds.
        switch (owner.meleeTest[i].Test(state.time(), true))
        {
        case LocalUtils::FrameTest::Type::FirstEnable:
            Weapons(owner, nullptr, false, true);
            life::IncRound(owner, false);
            break;
        case LocalUtils::FrameTest::Type::FirstDisable:
            Weapons(owner, nullptr, false, false);
            break;
        default:
            break;
        }
        return true;
    };
    u.PlayAnimationOnce(skill.aniId, start, update, finish, false, u.atkSpeedFactor());
}

} // namespace

namespace skills
{
void PlayReleaseClip(SoldierSkill& skill)
{
    Soldier& u = *skill.owner;
    // This comes before the clip checks because the swing deals with a missing clip itself and has
    // weapons to clean up as well.
    if (skill.sData->scopeType == SkillData::SCOPE_MELEE_WEAPON_BOX)
    {
        PlayWeaponSwing(skill);
        return;
    }
    if (skill.aniId < 0)
    {
        skill.FinishOne();
        return;
    }
    if (!u.GetAniState(skill.aniId))
    {
        // No finish callback is passed, so the FinishOne below is the only one and the counter
        // unit is returned once.
        u.PlayAnimationOnce(skill.aniId, nullptr, nullptr, nullptr, true, 1); // reports the missing clip
        skill.FinishOne();
        return;
    }
    const std::weak_ptr<SoldierSkill> weak = skill.weak_from_this();
    const AnimationBehaviour::UpdateTest running = [weak](AnimationState&)
    {
        auto sk = weak.lock();
        return sk && sk->CanAniRunning();
    };
    const AnimationBehaviour::FinishAction finish = [weak]
    {
        if (auto sk = weak.lock())
            sk->FinishOne();
    };
    u.PlayAnimationOnce(skill.aniId, nullptr, running, finish, true, 1);
}

/// The prepare clip, at normal speed in slowed time, followed while the skill prepares.
void PlayPrepareClip(SoldierSkill& skill, float slowScale)
{
    Soldier& u = *skill.owner;
    if (skill.prepareAniId < 0)
        return;
    const std::weak_ptr<SoldierSkill> weak = skill.weak_from_this();
    const AnimationBehaviour::StateAction start = [slowScale](AnimationState& state)
    {
        // At a scale of 0.25 the clip runs at speed 4, and 4 * 0.25 is normal speed again. The
        // test for a positive scale keeps a zero out of the division.
        if (slowScale != 1 && slowScale > 0)
            state.SetSpeed(1 / slowScale);
    };
    const AnimationBehaviour::UpdateTest preparing = [weak, slowScale](AnimationState& state)
    {
        auto sk = weak.lock();
        if (sk && sk->isPreparing)
            return true;
        // Slowed time matters only to the preparation, so the raised speed is taken back when that
        // ends or the skill is gone.
        if (slowScale != 1)
            state.SetSpeed(1);
        return false;
    };
    u.PlayAnimationOnce(skill.prepareAniId, start, preparing, nullptr, false, 1);
}

// The pointer is taken by value so that the coroutine frame owns its copy across the wait; a
// reference could dangle by the time it resumes.
Routine BootTimer(std::weak_ptr<SoldierSkill> weak, float seconds)
{
    co_await WaitSeconds(seconds);
    if (auto s = weak.lock())
        s->FinishOne();
}

/// Sends the projectiles, the collider box or the direct hit of the release.
void DispatchHits(SoldierSkill& skill, Soldier* target)
{
    Soldier& u = *skill.owner;
    const SkillData& d = *skill.sData;
    const Handle<Soldier> t = target ? Handle<Soldier>(*target) : Handle<Soldier>();
    if (d.IsFlySkill() && d.flyInfo.Count() > 0)
    {
        skill.multiSkillRound = 0;
        // The entries are read in pairs, one projectile each. With five entries the pairs are (0,
        // 1) and (2, 3), and the odd fifth is ignored. The round is advanced before each start, so
        // every projectile is handed its own.
        for (size_t i = 0; i + 1 < d.flyInfo.Count(); i += 2)
        {
            life::IncRound(u, false);
            skill.IncMultiSkillRound();
            u.StartCoroutine(SoldierSkill::DoSkillFly(skill.weak_from_this(), t, skill.targetPos, d.flyInfo[i],
                                                      d.flyInfo[i + 1], u.round));
        }
        return;
    }
    if (d.IsFlySkill())
    {
        life::IncRound(u, false);
        u.StartCoroutine(
            SoldierSkill::DoSkillFly(skill.weak_from_this(), t, skill.targetPos, d.flyStart, d.flySpeed, u.round));
        return;
    }
    if (d.scopeType == SkillData::SCOPE_STATIC_COLLIDER_BOX)
    {
        ISkillCollider* collider = skill.skillCollider.Get();
        if (skill.isSCGlobal && collider)
        {
            // The target point is flat: its y becomes the world's z, at height 0. A collider that
            // is not global is tested where it stands.
            collider->transform().SetPosition({skill.targetPos.x, 0, skill.targetPos.y});
            skill.PlayTargetFx(skill.targetPos);
        }
        skill.multiSkillRound = 0;
        if (collider)
            collider->StartTest();
        return;
    }
    if (d.WillDirectHitEnemy())
    {
        life::IncRound(u, false);
        skill.DirectHit(d.scopeType, target, d.hitTime, false);
        // The effect needs a point, but the hit does not: it has already been started from the
        // target.
        if (!IsNoReleasePoint(skill.targetPos))
            skill.PlayTargetFx(skill.targetPos);
    }
}
} // namespace skills

void SoldierSkill::CountBootTime(float seconds)
{
    // The unit is taken before the timer starts, so the FinishOne at its end always has one to
    // give back, and the release cannot run out of units while the boot time lasts.
    ++runningCnt;
    owner->StartCoroutine(skills::BootTimer(weak_from_this(), seconds));
}
} // namespace zev
