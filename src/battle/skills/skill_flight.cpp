// One projectile of a skill release: launched from the right weapon pivot after its start delay, straight or on a
// gravity arc, onto a unit, a ground point, sweeping with its own collider, or homing on the target's chest.

#include "battle/ai/soldier_targeting.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/battle_field.h"
#include "battle/units/fly_binder.h"
#include "core/math/fly_solver.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

#include <cmath>

namespace zev
{
namespace
{
using LocalUtils::AdditionalMath::FlyPose;
using LocalUtils::AdditionalMath::FlySolver;

constexpr float DefaultChestH = 1.4f;
constexpr float DefaultHeadH = 1.8f;
constexpr float TrackedFlightSec = 1.6f;

Vector3 LaunchPivot(const Soldier& u)
{
    if (const Transform* pivot = u.rightWeaponPivot.Get())
        return pivot->position();
    if (const Transform* pivot = u.ShootPivot())
        return pivot->position();
    return u.transform().position() + Vector3{0, u.midHeight, 0};
}

void Turn(Transform& t, Vector3 dir)
{
    if (dir.sqrMagnitude() > 0)
        t.SetRotation(Quaternion::LookRotation(dir));
}

/// The effect's halt test reads it: cleared when the flight ends, so the effect player halts the effect.
struct FlightState
{
    bool flying = false;
    Handle<FlyBinder> binder;
    bool sweeps = false;

    [[nodiscard]] bool Halted() const
    {
        if (!flying)
            return true;
        if (!sweeps)
            return false;
        const FlyBinder* b = binder.Get();
        return !b || !b->IsEnabled() || !b->enabled();
    }
};
/// One projectile's course: how it flies, and where its target was last seen for when the target is gone.
struct Flight
{
    std::weak_ptr<SoldierSkill> weak;
    Handle<Soldier> target;
    Vector2 targetPos;
    int32_t scope = 0;
    float flySpeed = 0;
    Vector3 dir;
    Vector3 facing;
    bool arc = false;
    float arcSpeed = 0;
    float g = 0;
    float vy = 0;
    float chestH = DefaultChestH;
    float headH = DefaultHeadH;
    Vector2 lastPos2D;
    Vector3 lastPos3D;
    bool isBoss = false;

    /// The target's chest and head heights over its root, for the hit effect of a miss.
    void MeasureTarget()
    {
        const Soldier* t = target.Get();
        if (!t)
            return;
        const float rootY = t->transform().position().y;
        chestH = t->Chest() ? t->Chest()->position().y - rootY : DefaultChestH;
        headH = t->Top() ? t->Top()->position().y - rootY : DefaultHeadH;
        lastPos2D = t->Pos();
        lastPos3D = t->transform().position();
        isBoss = t->IsBoss();
    }

    void Move(Transform& tr, Vector3 p, float step)
    {
        if (arc)
        {
            FlyPose pose{p, tr.rotation()};
            FlySolver::GrvFlyUpdate(g, arcSpeed, dir, vy, pose);
            tr.SetPosition(pose.position);
            tr.SetRotation(pose.rotation);
        }
        else
            tr.SetPosition(p + dir * step);
    }

    // The skill is only asked for at an arrival: a recycled one strikes nothing.
    void Strike(Soldier* unit) const
    {
        if (auto sk = weak.lock())
            sk->DirectHit(scope, unit, 0, true);
    }

    void HitFxAt(Vector3 at) const
    {
        if (auto sk = weak.lock())
            sk->PlayHitFxOnTargetPos(at, chestH, headH, isBoss);
    }

    /// One frame of flight; true on arrival, after the strike (or the hit effect where the target was).
    bool Step(Transform& tr)
    {
        const float step = flySpeed * Time::deltaTime();
        Soldier* t = target.Get();
        const bool alive = Soldier::Alive(t);
        const Vector3 p = tr.position();
        if (scope == SkillData::SCOPE_SINGLE)
        {
            if (alive)
                lastPos2D = t->Pos();
            const Vector2 rest = lastPos2D - Vector2{p.x, p.z};
            if (rest.x * dir.x + rest.y * dir.z < step)
            {
                if (alive)
                    Strike(t);
                else
                    HitFxAt({lastPos2D.x, 0, lastPos2D.y});
                return true;
            }
            Move(tr, p, step);
            return false;
        }
        if (scope == SkillData::SCOPE_ALL || scope == SkillData::SCOPE_PARAM_BOX_WORLD)
        {
            const Vector2 q{p.x, p.z};
            if ((q - targetPos).sqrMagnitude() < step * step)
            {
                if (auto sk = weak.lock())
                {
                    if (scope == SkillData::SCOPE_PARAM_BOX_WORLD)
                    {
                        const Vector3 f = tr.forward();
                        sk->TestEnemiesInParamBox(targetPos, Vector2{f.x, f.z}.normalized());
                        sk->PlayTargetFx(targetPos);
                    }
                    sk->DirectHit(scope, nullptr, 0, true);
                }
                return true;
            }
            Move(tr, p, step);
            return false;
        }
        if (scope == SkillData::SCOPE_FLY_COLLIDER_BOX)
        {
            Move(tr, p, step);
            return false;
        }
        if (alive)
            lastPos3D = t->Chest() ? t->Chest()->position() : t->transform().position();
        Vector3 to = lastPos3D - p;
        const float dist = to.magnitude();
        if (dist < step)
        {
            if (alive)
                Strike(t);
            else
                HitFxAt(lastPos3D);
            return true;
        }
        if (dist > 1e-10f)
            to = to / dist;
        tr.SetPosition(p + to * step);
        if (to.x != facing.x || to.y != facing.y || to.z != facing.z) // a turn only when the heading changes
        {
            Turn(tr, to);
            facing = to;
        }
        return false;
    }
};

/// The projectile's effect, bound as a sweeping box when it is one; on special level 4 the camera follows
/// sunjian's.
Handle<GameObject> LaunchFx(const std::shared_ptr<SoldierSkill>& sk, Soldier& u,
                            const std::shared_ptr<FlightState>& state, int32_t round, Vector3 dir, Vector3 startPivot)
{
    FXManager* player = FXManager::instance();
    if (!player || sk->flyFxFullName.empty())
        return {};
    const Ref<ISkill> asSkill = sk;
    const Handle<Soldier> shooter(u);
    const FXManager::StartAction start =
        [state, asSkill, shooter, round, dir](GameObject& obj, const FXManager::Emitters&)
    {
        if (state->sweeps)
            if (Soldier* s = shooter.Get())
            {
                FlyBinder& b = FlyBinder::Decorate(obj);
                b.SetOwner(*s);
                b.SetEnabled(true);
                b.skill = asSkill;
                b.round = round;
                state->binder = Handle<FlyBinder>(b);
            }
        Turn(obj.transform(), dir);
    };
    const FXManager::HaltTest halt = [state] { return state->Halted(); };
    GameObject* fx = player->PlayWorld(sk->flyFxFullName, startPivot, start, halt, nullptr);
    if (!fx)
        return {};
    const Handle<GameObject> flyGb(*fx);
    if (const BattleField* level = BattleField::Current();
        level && level->SpecId() == 4 && u.gameObject().name.find("sunjian") != std::string::npos)
        if (BattleCamera* cam = BattleCamera::instance())
            cam->TrackZ(flyGb, TrackedFlightSec);
    return flyGb;
}
} // namespace

Routine SoldierSkill::DoSkillFly(std::weak_ptr<SoldierSkill> weak, Handle<Soldier> target, Vector2 targetPos,
                                 float flyStart, float flySpeed, int32_t round)
{
    if (flyStart > 0)
        co_await WaitSeconds(flyStart);
    std::shared_ptr<SoldierSkill> self = weak.lock();
    if (!self || !self->IsRunning())
        co_return;
    Soldier& u = *self->owner;
    const SkillData& d = *self->sData;
    Flight f;
    f.weak = weak;
    f.target = target;
    f.targetPos = targetPos;
    f.scope = d.scopeType;
    f.flySpeed = flySpeed;
    auto state = std::make_shared<FlightState>();
    state->flying = true;
    state->sweeps = f.scope == SkillData::SCOPE_FLY_COLLIDER_BOX;
    const Vector3 startPivot = LaunchPivot(u);
    if (d.lockType == SkillData::LOCK_NONE)
    {
        LocalUtils::Utils::Assert(f.scope == SkillData::SCOPE_FLY_COLLIDER_BOX, Text("only fly box can be lock-free."));
        const Vector2 h = ai::SmoothedHead(u);
        f.dir = {h.x, 0, h.y};
    }
    else
        f.dir = Vector3{targetPos.x - startPivot.x, 0, targetPos.y - startPivot.z}.normalized();
    // An arc is solved with the definition's speed; a staged definition without one uses the stage's speed, and
    // with no speed at all it flies straight.
    f.arcSpeed = d.flySpeed > 0 ? d.flySpeed : flySpeed;
    f.arc = self->flySpeedY > 0 && d.lockType != SkillData::LOCK_NONE && f.arcSpeed > 0;
    if (f.arc)
        FlySolver::GrvFlyInit(startPivot, {targetPos.x, 0, targetPos.y}, f.arcSpeed, self->flySpeedY, f.g);
    f.vy = f.arc ? self->flySpeedY : 0;

    const Handle<GameObject> flyGb = LaunchFx(self, u, state, round, f.dir, startPivot);
    f.MeasureTarget();
    const int32_t scope = f.scope;
    if (scope != SkillData::SCOPE_SINGLE && scope != SkillData::SCOPE_ALL &&
        scope != SkillData::SCOPE_PARAM_BOX_WORLD && scope != SkillData::SCOPE_FLY_COLLIDER_BOX &&
        scope != SkillData::SCOPE_FLY_SINGLE_TRACE)
    {
        state->flying = false;
        co_return;
    }
    const float lifeSec = self->flyLifeSec;
    self.reset(); // the flight does not keep a recycled skill alive
    f.facing = f.dir;

    // The frames' steps summed, not a difference of the absolute clock, whose float rounding grows with it.
    double flown = 0;
    for (bool first = true;; first = false)
    {
        if (!first)
            flown += Time::deltaTime();
        GameObject* obj = flyGb.Get();
        if (!obj || !state->flying || flown > lifeSec || state->Halted() || f.Step(obj->transform()))
            break;
        co_await NextFrame();
    }
    state->flying = false;
}
} // namespace zev
