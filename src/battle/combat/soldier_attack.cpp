// The Attack state: a unit faces its target and strikes it at its attack interval, in a melee combo whose weapon
// swings hit during each clip's window, or with projectiles launched at the clip's launch time.
#include "battle/combat/soldier_attack.h"

#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/ai/state_support.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/combat/soldier_damage.h"
#include "battle/stage/stage_assets.h"
#include "battle/units/battle_field.h"
#include "battle/units/fly_binder.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_hooks.h"
#include "core/math/fly_solver.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;
using LocalUtils::FrameTest;
using LocalUtils::AdditionalMath::DirectFlySolver;
using LocalUtils::AdditionalMath::FlyPose;
using LocalUtils::AdditionalMath::FlyShooter;
using LocalUtils::AdditionalMath::FlySolver;
using LocalUtils::AdditionalMath::GravityFlySolver;

namespace
{
// The screen says the attack line and plays the clip's sound.
void Attacked(Soldier& unit, int32_t aniId)
{
    if (BattleField* field = BattleField::Current())
        field->events.Emit(UnitAttacked{Handle<Soldier>(unit), aniId});
}

constexpr float kRangeJitter = 0.15f;
// A skill without a clip of its own borrows atk3 when it replaces a ranged attack.
constexpr int32_t kRangeSkillAni = 2;

void Lock(Soldier* target, int32_t by)
{
    // Dying units reset their count while attackers still hold it, so a late release must not go below none.
    if (target)
        target->lockCnt = std::max(0, target->lockCnt + by);
}

Vector3 LaunchPoint(const Soldier& unit)
{
    if (const Transform* pivot = unit.ShootPivot())
        return pivot->position();
    return unit.transform().position() + Vector3{0, unit.midHeight, 0};
}

/// The shooter as the flight solvers read it; a shooter gone keeps its last values.
class UnitShooter final : public FlyShooter
{
public:
    explicit UnitShooter(Soldier& unit)
        : self(unit), pivot(LaunchPoint(unit)), speed(unit.RangeFlySpeed()), speedY(unit.RangeFlySpeedY())
    {
    }
    [[nodiscard]] Vector3 ShootPivotPosition() const override { return self.Get() ? LaunchPoint(*self.Get()) : pivot; }
    [[nodiscard]] float RangeFlySpeed() const override { return self.Get() ? self.Get()->RangeFlySpeed() : speed; }
    [[nodiscard]] float RangeFlySpeedY() const override { return self.Get() ? self.Get()->RangeFlySpeedY() : speedY; }

private:
    Handle<Soldier> self;
    Vector3 pivot;
    float speed;
    float speedY;
};

/// What every hand-over out of Attack undoes, also when the state is dropped from outside (death, victory).
struct AttackExit
{
    explicit AttackExit(Soldier& u) : unit(u) {}
    AttackExit(const AttackExit&) = delete;
    AttackExit& operator=(const AttackExit&) = delete;
    ~AttackExit()
    {
        Soldier* u = unit.Get();
        if (!u)
            return;
        u->atkState = Soldier::AttackState::Stopped;
        u->attackId = 0;
        if (Animation* anim = u->animation())
            anim->cullingType = culling;
        if (!u->isLongRange)
            Lock(u->lockTarget.Get(), -1);
    }

    Handle<Soldier> unit;
    AnimationCullingType culling = AnimationCullingType::AlwaysAnimate;
};

void Face(Soldier& unit, Vector2 dir)
{
    if (dir.sqrMagnitude() > 0)
        unit.transform().SetRotation(Quaternion::LookRotation({dir.x, 0, dir.y}));
}

bool AttackStops(const Soldier& unit)
{
    return unit.Hp() <= 0 || unit.skillIdInAtk >= 0 || buffs::IsStunned(unit) ||
           unit.atkState != Soldier::AttackState::Attacking;
}

void EndSwing(Soldier& unit, const Handle<Soldier>& enemy)
{
    // A swing cut by the state's own exit leaves the state as the exit set it.
    if (unit.skillIdInAtk >= 0 || unit.atkState == Soldier::AttackState::Stopped)
        return;
    unit.atkState = Soldier::Alive(enemy.Get()) ? Soldier::AttackState::Preparing : Soldier::AttackState::Stopped;
}

float SwingSpeed(const Soldier& unit)
{
    return unit.atkSpeedFactor() * Soldier::ATK_SPEED_FACTOR;
}
/// The way on when the attack loses its target: a defender to its post, an alarmed unit idle, else after the
/// target that left the range or down the road.
void FallBack(Soldier& u, Soldier* lost)
{
    using MoveState = Soldier::MoveState;
    if (IsDefender(u))
        u.Run(R::Move, MoveParam(MoveState::DefenceAt));
    else if (u.mode == Soldier::FightMode::Alarm)
        u.Run(R::Idle, {});
    else if (lost)
        u.Run(R::Move, MoveParam(MoveState::Seek, lost));
    else
        u.Run(R::Move, MoveParam(MoveState::Forward));
}

/// After a skill inside the attack: a skill that teleported to another unit hands the lock on to it.
void AfterSkill(Soldier& u)
{
    u.skillIdInAtk = -1;
    if (Soldier* tele = u.teleTargetOfSkill.Get(); Soldier::Alive(tele) && tele != u.lockTarget.Get())
    {
        if (!u.isLongRange)
        {
            Lock(u.lockTarget.Get(), -1);
            Lock(tele, 1);
        }
        u.lockTarget = Handle<Soldier>(*tele);
    }
    u.atkState = Soldier::Alive(u.lockTarget.Get()) ? Soldier::AttackState::Preparing : Soldier::AttackState::Stopped;
    u.attackId = 0;
}

/// Between attacks the target is checked: a dead or turned one is swapped for an enemy in range, a hidden one
/// sends the unit idle, one out of range is followed. True when the unit left the attack.
bool LeftTarget(Soldier& u, bool& enemyHiding)
{
    Soldier* t = u.lockTarget.Get();
    if (!Soldier::Alive(t) || t->camp == u.camp)
    {
        Soldier* next = ai::InRangeEnemy(u);
        if (!Soldier::Alive(next))
        {
            FallBack(u, nullptr);
            return true;
        }
        if (!u.isLongRange)
        {
            Lock(t, -1);
            Lock(next, 1);
        }
        u.lockTarget = Handle<Soldier>(*next);
        u.atkState = Soldier::AttackState::Preparing;
        return false;
    }
    enemyHiding = !buffs::CanBeLocked(*t);
    if (enemyHiding)
    {
        u.Run(R::Idle, {});
        return true;
    }
    if (!ai::IsInAtkRange(u, *t))
    {
        FallBack(u, t);
        return true;
    }
    return false;
}

/// Facing the target, the next attack of the round once its interval has passed: a shot, a melee hit, or the
/// round or pound skill that stands in for it (the skill's parameter).
std::optional<CoroutineBehaviour::Param> Strike(Soldier& u, Soldier& t)
{
    const Vector2 dir = (t.Pos() - u.Pos()).normalized();
    if (dir.sqrMagnitude() > 0)
        ai::Steer(u).SetSmoothedHead(dir);
    Face(u, dir);
    BattleField* level = BattleField::Current();
    float interval = u.fightData->attackInterval;
    if (u.isLongRange && level)
        interval += level->battleRandom().Range(-kRangeJitter, kRangeJitter);
    interval /= u.atkSpeedFactor();
    const float now = BattleField::FightTime();
    if (!(interval < now - u.lastAtkTime))
        return std::nullopt;
    u.lastAtkTime = now;
    u.atkState = Soldier::AttackState::Attacking;
    const int32_t i = std::clamp(u.attackId, 0, u.totalAtkCnt - 1);
    const int32_t aniId = Soldier::ToAniId(i);
    const bool last = i + 1 == u.totalAtkCnt;
    u.attackId = last ? 0 : i + 1;
    if (u.isLongRange)
    {
        u.skillIdInAtk = UnitSkillHooks::roundSkillId(u);
        if (u.skillIdInAtk < 0)
        {
            combat::DoRangeAttack(u, t, aniId, static_cast<std::size_t>(i) < u.rangeStart.size() ? u.rangeStart[i] : 0);
            return std::nullopt;
        }
        return CoroutineBehaviour::Param{Variant(Handle<Soldier>(t)), Variant(kRangeSkillAni)};
    }
    u.skillIdInAtk = last ? UnitSkillHooks::poundSkillId(u) : -1;
    if (u.skillIdInAtk < 0)
        u.skillIdInAtk = UnitSkillHooks::roundSkillId(u);
    if (u.skillIdInAtk < 0)
    {
        combat::DoMeleeAttack(u, t, aniId);
        return std::nullopt;
    }
    return CoroutineBehaviour::Param{Variant(Handle<Soldier>(t)), Variant(aniId), Variant(u.totalAtkCnt - 1)};
}

/// A clip that cannot play never reports its end: the attack is given up (logged), the next interval tries again.
bool HasAttackClip(Soldier& unit, int32_t aniId)
{
    if (unit.HasAni(aniId))
        return true;
    unit.LogError("no attack clip " + std::to_string(aniId));
    unit.atkState = Soldier::AttackState::Preparing;
    return false;
}
} // namespace

namespace combat
{
StateRoutine DoAttack(Soldier& unit, int32_t routineId, Soldier::Param param)
{
    unit.peaceTime = 0;
    AttackExit leave(unit);
    if (Animation* anim = unit.animation())
    {
        leave.culling = anim->cullingType;
        anim->cullingType = AnimationCullingType::AlwaysAnimate;
    }
    unit.lockTarget = nullptr;
    if (Soldier* t = UnitAt(param, 0))
    {
        unit.lockTarget = Handle<Soldier>(*t);
        if (!unit.isLongRange)
            Lock(t, 1);
        const Vector2 to = (t->Pos() - unit.Pos()).normalized();
        unit.vel = to * unit.vel.magnitude();
        Face(unit, unit.vel);
    }
    unit.skillIdInAtk = -1;
    unit.atkState = Soldier::AttackState::Preparing;
    bool enemyHiding = false;

    bool landed = false; // back from a float-up: the checks of this frame are done
    for (;;)
    {
        if (!landed)
        {
            if (HandOverIfDead(unit))
                co_return;
            int32_t msgId = 0;
            Soldier::Param msg;
            while (unit.GetMessage(routineId, msgId, msg))
            {
                if (msgId == R::FloatUp)
                {
                    StateYield child = unit.PushRunImmediate(routineId, msgId, msg);
                    co_yield child;
                    landed = true;
                    break;
                }
                if (UnitSkillHooks::isSkillMsg(unit, msgId))
                {
                    unit.skillIdInAtk = msgId;
                    break;
                }
                if (msgId == R::Idle)
                {
                    unit.Run(R::Idle, msg);
                    co_return;
                }
                if (msgId == R::Move)
                {
                    if (MoveStateAt(msg) == Soldier::MoveState::Seek && UnitAt(msg, 1) == unit.lockTarget.Get())
                        break;
                    unit.Run(R::Move, msg);
                    co_return;
                }
            }
            if (landed)
                continue;
        }
        landed = false;
        if (buffs::IsStunned(unit))
        {
            co_yield StateYield::NextFrame();
            continue;
        }
        if (unit.skillIdInAtk >= 0)
        {
            unit.atkState = Soldier::AttackState::Attacking;
            StateYield child = unit.PushRunImmediate(routineId, unit.skillIdInAtk, TargetParam(unit.lockTarget.Get()));
            co_yield child;
            AfterSkill(unit);
            co_yield StateYield::NextFrame();
            continue;
        }
        if (unit.atkState != Soldier::AttackState::Attacking && LeftTarget(unit, enemyHiding))
            co_return;
        Soldier* t = unit.lockTarget.Get();
        // Only a job with normal attacks has clips and windows to index.
        if (unit.atkState == Soldier::AttackState::Preparing && !enemyHiding && t && unit.totalAtkCnt > 0)
            if (std::optional<Soldier::Param> skillParam = Strike(unit, *t))
            {
                StateYield child = unit.PushRunImmediate(routineId, unit.skillIdInAtk, std::move(*skillParam));
                co_yield child;
                AfterSkill(unit);
            }
        if (unit.atkState == Soldier::AttackState::Preparing && !unit.hitByAtkAning)
            unit.Play(Soldier::Ani_prepare, false, true);
        co_yield StateYield::NextFrame();
    }
}

void DoMeleeAttack(Soldier& unit, Soldier& enemy, int32_t aniId)
{
    if (unit.buff)
        unit.buff->trigger().Atk();
    const auto k = static_cast<std::size_t>(Soldier::ToAtkId(aniId));
    if (k < unit.meleeTest.size())
        unit.meleeTest[k].Clear();
    Attacked(unit, aniId);
    const float s = SwingSpeed(unit);
    if (!HasAttackClip(unit, aniId))
        return;
    Handle<Soldier> self(unit);
    Handle<Soldier> foe(enemy);
    const Soldier::UpdateTest everyFrame = [self, k](AnimationState& state)
    {
        Soldier* u = self.Get();
        if (!u || AttackStops(*u))
            return false;
        if (k >= u->meleeTest.size())
            return true;
        switch (u->meleeTest[k].Test(state.time(), true))
        {
        case FrameTest::Type::FirstEnable:
            life::IncRound(*u, true);
            looks::EnableWeaponCollision(*u, true);
            break;
        case FrameTest::Type::FirstDisable:
            looks::EnableWeaponCollision(*u, false);
            break;
        default:
            break;
        }
        return true;
    };
    const Soldier::FinishAction done = [self, foe]
    {
        if (Soldier* u = self.Get(); u && u->skillIdInAtk < 0)
        {
            looks::EnableWeaponCollision(*u, false);
            EndSwing(*u, foe);
        }
    };
    unit.PlayAniOnceWithFx(aniId, true, everyFrame, done, false, s);
}

void DoRangeAttack(Soldier& unit, Soldier& enemy, int32_t aniId, float flyStart)
{
    if (unit.buff)
        unit.buff->trigger().Atk();
    const Transform* aim = enemy.Chest();
    const Vector3 targetPos = aim ? aim->position() : enemy.transform().position();
    life::IncRound(unit, true);
    if (Animation* anim = unit.animation())
        anim->cullingType = AnimationCullingType::AlwaysAnimate;
    Attacked(unit, aniId);
    if (!HasAttackClip(unit, aniId))
        return;
    Handle<Soldier> self(unit);
    Handle<Soldier> foe(enemy);
    auto launched = std::make_shared<bool>(false);
    const Soldier::UpdateTest everyFrame = [self, launched, aniId, flyStart, targetPos](AnimationState& state)
    {
        Soldier* u = self.Get();
        if (!u || AttackStops(*u))
            return false;
        if (!*launched && state.time() >= flyStart)
        {
            *launched = true;
            u->StartCoroutine(DoFlyTo(*u, aniId, targetPos));
        }
        return true;
    };
    const Soldier::FinishAction done = [self, foe]
    {
        if (Soldier* u = self.Get())
            EndSwing(*u, foe);
    };
    unit.PlayAnimationOnce(aniId, nullptr, everyFrame, done, false, SwingSpeed(unit));
    if (BattleField* field = BattleField::Current())
        field->events.Emit(AttackSubFx{self, aniId});
}

namespace
{
void StopEmitters(Transform& node)
{
    if (auto* system = node.gameObject().GetComponent<ParticleSystem>())
        system->Stop(false, true);
    for (Transform* child : node.children())
        StopEmitters(*child);
}
} // namespace

Routine DoFlyTo(Soldier& unit, int32_t aniId, Vector3 targetPos)
{
    const int32_t shotRound = unit.round;
    auto binder = std::make_shared<Handle<FlyBinder>>();
    const auto info = unit.GetAniInfo(aniId);
    if (!info)
    {
        unit.LogError("no fx of id " + std::to_string(aniId));
        co_return;
    }
    if (info->fxName.empty())
        co_return;
    GameObject* fx = StageAssets::Create(info->fxName, false, nullptr);
    if (!fx)
    {
        unit.LogError("no fx with name " + info->fxName);
        co_return;
    }
    {
        Transform& t = fx->transform();
        if (t.parent())
            t.SetParent(nullptr, false);
        t.SetPosition(LaunchPoint(unit));
        t.SetRotation(Quaternion::identity());
        FlyBinder& b = FlyBinder::Decorate(*fx);
        b.SetOwner(unit);
        b.SetEnabled(true);
        b.round = shotRound;
        *binder = Handle<FlyBinder>(b);
        fx->SetActive(true);
        // The hit box shows nothing of itself: the screen starts its flying effect.
        StopEmitters(fx->transform());
        if (BattleField* field = BattleField::Current())
            field->events.Emit(ProjectileShot{Handle<GameObject>(*fx)});
    }
    // Given back however the flight ends, the shooter's routines stopped with it included.
    struct Release
    {
        Handle<GameObject> box;
        ~Release()
        {
            if (GameObject* o = box.Get())
                LocalUtils::Utils::Free(ObjectHandle(*o));
        }
    } release{Handle<GameObject>(*fx)};
    Handle<GameObject> flying(*fx);
    auto shooter = MakeRef<UnitShooter>(unit);
    std::unique_ptr<FlySolver> solver;
    if (unit.rangeSpeedY1 > 0)
        solver = std::make_unique<GravityFlySolver>(shooter, targetPos);
    else
        solver = std::make_unique<DirectFlySolver>(shooter, targetPos);
    float elapsed = 0;
    bool first = true;
    for (;;)
    {
        if (!first)
        {
            elapsed += FrameTime();
            const FlyBinder* b = binder->Get();
            if (elapsed >= Soldier::FLY_LIFE_SEC || !b || !b->IsEnabled())
                break;
        }
        first = false;
        GameObject* obj = flying.Get();
        if (!obj)
            break;
        Transform& trans = obj->transform();
        FlyPose pose{trans.position(), trans.rotation()};
        solver->Update(pose);
        trans.SetPosition(pose.position);
        trans.SetRotation(pose.rotation);
        co_await NextFrame();
    }
    if (FlyBinder* b = binder->Get())
        b->SetEnabled(false);
}

} // namespace combat
} // namespace zev
