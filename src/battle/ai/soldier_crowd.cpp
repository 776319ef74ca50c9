// Getting out of a jam of camp-mates (Crowd), being thrown up (FloatUp) and the displacement routines.

#include "battle/ai/soldier_crowd.h"

#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/ai/state_support.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "core/anim/my_tween.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;
using LocalUtils::Animations::MyTween;

namespace
{
// Zero counts as positive: a course straight across the road then keeps the camp's forward, where
// a factor of 0 would leave no direction at all.
float Sign(float v)
{
    return v >= 0 ? 1.0f : -1.0f;
}
/// A crowd's course: its target, the way it aims for and the side it goes round on.
struct CrowdRun
{
    Handle<Soldier> target;
    Vector2 forward;
    Vector2 targetDir;
    // Either the camp's forward or its exact opposite, while targetDir points straight at the
    // goal. CrowdAlong tries this way first.
    Vector2 targetForward;
    Vector2 turnDir;
    bool trackRight = false;
    int32_t turnCnt = 0;
    // Slowed frames in a row; one frame at full pace sets it back to 0.
    int32_t slowFrame = 0;
    bool isPassiveCrowd = false;
    /// A jam stands and casts the same ways frame after frame.
    KeptCasts casts;
    CrowdIndex::KeptLook look;
};

/// The state a crowding unit hands over to and its parameter.
struct CrowdExit
{
    int32_t state = 0;
    CoroutineBehaviour::Param param;
};

/// Without a target: a defender back to its post, an alarmed unit idle, the others down the road.
CrowdExit ByMode(const Soldier& u)
{
    using MoveState = Soldier::MoveState;
    if (IsDefender(u))
        return {R::Move, MoveParam(MoveState::DefenceAt)};
    if (u.mode == Soldier::FightMode::Alarm)
        return {R::Idle, {}};
    return {R::Move, MoveParam(MoveState::Forward)};
}

/// Whether the crowd is over: the post reached or free to walk to, the target dead, in range or in the open, or
/// the road ahead clear.
std::optional<CrowdExit> CheckGoal(Soldier& u, CrowdRun& c)
{
    using MoveState = Soldier::MoveState;
    Soldier* t = c.target.Get();
    if (u.moveState == MoveState::DefenceAt)
    {
        if (u.IsInDefPos())
            return CrowdExit{R::Idle, {}};
        c.targetDir = u.defPos - u.Pos();
        // Taken before targetDir is normalised, so it is a distance in units along targetForward,
        // negative when the post lies behind.
        const float d = Vector2::Dot(c.targetDir, c.targetForward);
        const float targetDis = c.targetDir.magnitude();
        c.targetDir = c.targetDir / targetDis;
        c.turnDir = GetTurnDirOf(u, c.targetDir, c.trackRight);
        if (!IsObstacled(u, c.targetDir, targetDis, c.casts))
            return CrowdExit{R::Move, MoveParam(MoveState::DefenceAt, t)};
        // The course turns round only once the post is more than 5 units behind, so a unit near
        // its post does not flip to and fro. With targetForward (0, 1) and the post 6 units back,
        // d is -6 and the course becomes (0, -1); with 4 units it stays.
        if (d < -5)
            c.targetForward = c.targetForward * -1.0f;
    }
    else if (u.moveState == MoveState::Seek)
    {
        if (!Soldier::Alive(t))
            return ByMode(u);
        if (IsInAtkRange(u, *t))
            return CrowdExit{R::Attack, TargetParam(t)};
        if (!HasBrotherBetween(u, *t, c.casts))
            return CrowdExit{R::Move, MoveParam(MoveState::Seek, t)};
        // Only for a boss is the direction taken anew each frame; towards others the unit keeps
        // the one set when the crowd began or when ScanEnemies chose the target.
        if (WarriorData::IsBoss(t->flag))
        {
            c.targetDir = (t->Pos() - u.Pos()).normalized();
            c.turnDir = TrackTurnDirOf(c.targetDir, c.trackRight);
        }
    }
    else if (!IsObstacled(u, c.targetDir, 2, c.casts))
        return CrowdExit{R::Move, MoveParam(u.moveState, t)};
    return std::nullopt;
}

/// The enemies seen: one in range is attacked, one in the open sought, and now and then one behind the crowd
/// becomes the target to go round to.
std::optional<CrowdExit> ScanEnemies(Soldier& u, BattleField& level, CrowdRun& c)
{
    const CampType enemyCamp = BattleField::GetEnemyCamp(u.camp);
    CrowdIndex& crowd = level.CrowdOf(enemyCamp);
    const std::vector<Handle<Soldier>>& opposing = level.GetUs(enemyCamp);
    const bool hiddenStayOut = level.SpecId() == 5;
    // The index leaves out from the packed places whoever the test below passes over (out of sight and beyond any
    // reach), so the enemies read are the ones the look weighs; a jam looks every frame, mostly from where it stood.
    crowd.InReachOrSight(u.Pos(), u.atkRange, c.forward, u.visionRange, c.look);
    for (const int32_t slot : c.look.slots)
    {
        Soldier* e = opposing[static_cast<std::size_t>(slot)].Get();
        if (!e || e->IsTherion() || (hiddenStayOut && !e->gameObject().activeSelf()))
            continue;
        // One out of sight and surely out of reach is passed over whatever the tests below would ask of it.
        const bool inSight = Vector2::Dot(e->Pos() - u.Pos(), c.forward) < u.visionRange;
        if (!inSight && SurelyOutOfAtkRange(u, *e))
            continue;
        // The present target is left to CheckGoal, which ran just before and weighs it when the
        // unit seeks.
        if (e == c.target.Get() || !CanLock(e))
            continue;
        if (IsInAtkRange(u, *e))
            return CrowdExit{R::Attack, TargetParam(e)};
        // Stands after the range test, so in these levels a long-range enemy is still attacked
        // when in reach, but never sought or gone round to.
        if (level.IsPVPLikeBattleLevel() && e->isLongRange)
            continue;
        if (!inSight)
            continue;
        if (!HasBrotherBetween(u, *e, c.casts))
            return CrowdExit{R::Move, MoveParam(Soldier::MoveState::Seek, e)};
        // The draw comes last, so only an enemy that passed every test above takes a number from
        // the battle's random; moving a test below it would change the sequence for whoever draws
        // next. A draw under 0.3 ends the scan with this enemy as the target, and the crowd goes
        // on.
        if (level.battleRandom().value() < 0.3f)
        {
            c.target = Handle<Soldier>(*e);
            c.targetDir = (e->Pos() - u.Pos()).normalized();
            c.turnDir = GetTurnDirOf(u, c.targetDir, c.trackRight);
            break;
        }
    }
    return std::nullopt;
}

/// One frame of the active crowd: ahead when it can, else round the blockage, turning back at the road's edge
/// or after being slowed; after four turns the unit crowds passively.
void CrowdAlong(Soldier& u, CrowdRun& c, float maxX)
{
    using MoveState = Soldier::MoveState;
    const Soldier* t = c.target.Get();
    bool detour = IsObstacled(u, c.targetForward, 2, c.casts);
    Vector2 dir = c.targetForward;
    // With the way ahead clear, a unit that has a target still leaves it once that target is dead
    // or 3 units or more behind. Forward and DefenceAt go by the obstacle alone.
    if (!detour && u.moveState != MoveState::Forward && u.moveState != MoveState::DefenceAt)
        detour = !(Soldier::Alive(t) && Vector2::Dot(t->Pos() - u.Pos(), c.targetForward) > -3);
    if (detour)
    {
        // Only a seeking unit may cut straight towards its target; the others go round by turnDir
        // even when targetDir is free.
        if (IsObstacled(u, c.targetDir, 2, c.casts) || u.moveState != MoveState::Seek)
        {
            // The count is raised after the move, so six slowed frames in a row bring the turn on
            // the seventh.
            if (c.slowFrame > 5 || std::fabs(u.Pos().x) > maxX)
            {
                c.turnDir = c.turnDir * -1.0f;
                c.trackRight = !c.trackRight;
                ++c.turnCnt;
                c.slowFrame = 0;
            }
            dir = c.turnDir;
        }
        else
            dir = c.targetDir;
    }
    SoldierSteer& s = Steer(u);
    s.GoAlong(dir);
    s.Update();
    AjustMove(u);
    u.Play(Soldier::Ani_run, false, true);
    c.slowFrame = u.isMoveSlow ? c.slowFrame + 1 : 0;
    // The fifth turn makes the unit passive: at 4 the test is still false. DoCrowd must clear
    // turnCnt before it lets the unit try again, or this line would stop it after one frame.
    c.isPassiveCrowd = c.turnCnt > 4;
}
} // namespace

// Runs until a goal, an enemy, a message or death ends it. A frame is either active (CrowdAlong
// walks round the jam) or passive (the unit stands and faces its target), and both look for a way
// out first.
StateRoutine ai::DoCrowd(Soldier& unit, int32_t routineId, Soldier::Param param)
{
    BattleField* level = BattleField::Current();
    unit.peaceTime = 0;
    CrowdRun c;
    if (Soldier* t = UnitAt(param, 0))
        c.target = Handle<Soldier>(*t);
    c.forward = BattleField::GetForward(unit.camp);
    c.targetDir = c.forward;
    c.targetForward = c.forward;
    if (unit.moveState == Soldier::MoveState::DefenceAt || unit.moveState == Soldier::MoveState::Seek)
    {
        if (unit.moveState == Soldier::MoveState::DefenceAt)
            c.targetDir = (unit.defPos - unit.Pos()).normalized();
        else if (Soldier::Alive(c.target.Get()))
            c.targetDir = (c.target.Get()->Pos() - unit.Pos()).normalized();
        // A target direction of (0.6, -0.8) with forward (0, 1) has the dot product -0.8, so the
        // course runs back down the road, (0, -1).
        c.targetForward = c.forward * Sign(Vector2::Dot(c.targetDir, c.forward));
    }
    const bool asPlayer = unit.MoveAsPlayer();
    // A unit that does not move as a player starts passive and stays so, since the retry at the
    // loop's end asks for asPlayer too.
    c.isPassiveCrowd = !asPlayer;
    c.turnDir = GetTurnDirOf(unit, c.targetDir, c.trackRight);
    unit.vel = c.turnDir * unit.speed();
    int32_t passiveFrame = 0;
    int32_t testCnt = 0;
    // A fifth more than its speed while crowding, 3.6 for a speed of 3; handOver takes it back.
    unit.maxSpeed = unit.speed() * 1.2f;
    const float maxX = level ? level->RoadMaxX() : 0;
    bool resetRot = false;
    const auto handOver = [&unit](int32_t id, Soldier::Param p)
    {
        unit.maxSpeed = unit.speed();
        // CheckGoal builds its exit from moveState, so this may be cleared only once the exit is
        // known. It comes before Run, so that it cannot overwrite what the next state sets.
        unit.moveState = Soldier::MoveState::NotInMove;
        unit.Run(id, std::move(p));
    };
    for (;;)
    {
        if (NoLife(unit))
        {
            handOver(R::Dead, {});
            co_return;
        }
        const TakenMessages taken = TakeMoveOrChildMessages(unit, routineId);
        if (taken.moved)
            co_return;
        if (taken.child)
            co_yield *taken.child; // back from the child, the step goes on with the state's own behaviour
        // A held unit has already read its messages but looks for no exit, and neither its slowed
        // nor its passive frames are counted.
        if (buffs::CanNotMove(unit))
        {
            co_yield StateYield::NextFrame();
            continue;
        }

        // The unit's own goal goes first; enemies are scanned only when it gives no exit.
        std::optional<CrowdExit> exit = CheckGoal(unit, c);
        if (!exit && level)
            exit = ScanEnemies(unit, *level, c);
        if (exit)
        {
            handOver(exit->state, std::move(exit->param));
            co_return;
        }

        if (!c.isPassiveCrowd)
        {
            CrowdAlong(unit, c, maxX);
            // Lets the next passive spell turn the unit to its target once more, as it does so
            // only on the first frame of each spell.
            resetRot = false;
            co_yield StateYield::NextFrame();
            continue;
        }
        unit.Play(Soldier::Ani_prepare, false, true);
        if (!resetRot)
        {
            resetRot = true;
            const Soldier* t = c.target.Get();
            const Vector2 face = Soldier::Alive(t) ? t->Pos() - unit.Pos() : c.forward;
            if (face.sqrMagnitude() > 0)
                unit.transform().SetRotation(Quaternion::LookRotation({face.x, 0, face.y}));
        }
        // Each wait is longer than the last, as testCnt is never reset: the unit tries again on
        // the 9th passive frame, then on the 17th, then on the 25th.
        if (asPlayer && ++passiveFrame > 8 * testCnt + 8)
        {
            ++testCnt;
            c.isPassiveCrowd = false;
            c.turnCnt = c.slowFrame = passiveFrame = 0;
        }
        co_yield StateYield::NextFrame();
    }
}

// Integrates height s and speed v from a lifting force that lasts forceSec and a gravity given as
// a force, not as an acceleration. For 70 kg, 1400 up for 0.1 s against 700 gives +10, then -10:
// about 0.05 gained under the force and 0.05 more coasting, a peak near 0.1.
StateRoutine ai::DoFloatUp(Soldier& unit, int32_t routineId, Soldier::Param param)
{
    float force = param.size() > 0 ? param[0].AsFloat() : 0;
    float forceSec = param.size() > 1 ? param[1].AsFloat() : 0;
    float gravity = param.size() > 2 ? param[2].AsFloat() : 0;
    float v = 0;
    float s = 0;
    const float m = unit.mass > 0 ? unit.mass : 70;
    // Off for the whole flight, in which MoveBody sets the place directly; the landing below must
    // switch it on again.
    if (CharacterController* controller = unit.cc.Get())
        controller->SetEnabled(false);
    unit.Play(Soldier::Ani_hit, false, true);
    for (;;)
    {
        int32_t msgId = 0;
        Soldier::Param msg;
        // In the air only another throw is acted on. It replaces the forces but leaves v and s, so
        // the unit is pushed on from its present height.
        while (unit.GetMessage(routineId, msgId, msg))
            if (msgId == R::FloatUp)
            {
                force = msg.size() > 0 ? msg[0].AsFloat() : 0;
                forceSec = msg.size() > 1 ? msg[1].AsFloat() : 0;
                gravity = msg.size() > 2 ? msg[2].AsFloat() : 0;
                unit.Play(Soldier::Ani_hit, false, true);
                break;
            }
        float ts = FrameTime();
        // Splits the frame where the force runs out. With 0.04 s to go and 0.01 s of force left,
        // the first pass takes 0.01 under force and gravity, the second 0.03 under gravity alone.
        while (ts > 0.001f)
        {
            float step = ts;
            float acc = -gravity / m;
            if (forceSec > 0.001f)
            {
                step = std::min(ts, forceSec);
                acc = (force - gravity) / m;
            }
            // The speed is updated before the height; the other order would change both the peak
            // and the landing frame.
            v += acc * step;
            s += step * v;
            forceSec -= step;
            ts -= step;
        }
        // The only way out, so a throw needs a gravity above 0 to end. The margin keeps a height
        // of 0 at the start from counting as a landing; the body is then put at exactly 0.
        if (s < -0.1f)
        {
            if (CharacterController* controller = unit.cc.Get())
                controller->SetEnabled(true);
            unit.MoveBody({unit.Pos().x, 0, unit.Pos().y});
            co_return;
        }
        unit.MoveBody({unit.Pos().x, s, unit.Pos().y});
        co_yield StateYield::NextFrame();
    }
}

Routine ai::DoPushback(Soldier& unit, Vector2 dir, float dist, float duringTime, bool useCC)
{
    const Vector2 start = unit.Pos();
    unit.isForcing = true;
    float elapsed = 0;
    bool first = true;
    for (;;)
    {
        if (!first)
            elapsed += FrameTime();
        first = false;
        // Ends without a last step to the full distance: 3 units in 0.3 s at 0.05 s a frame stop
        // at t = 5/6, about 2.986. A time of 0 leaves here, before the division by it.
        if (elapsed >= duringTime)
        {
            unit.isForcing = false;
            co_return;
        }
        const float t = std::clamp(elapsed / duringTime, 0.0f, 1.0f);
        const float covered = MyTween::Tween(MyTween::TweenType::EaseOutCubic, 0, dist, t);
        Vector2 goal = start + dir * covered;
        if (const BattleField* level = BattleField::Current())
            level->TestIfOutOfWall(goal);
        CharacterController* controller = unit.cc.Get();
        // The goal is counted from the start, not from the last frame, so a unit held up by an
        // obstacle asks for all the way it is behind.
        if (useCC && controller)
            controller->Move({goal.x - unit.Pos().x, 0, goal.y - unit.Pos().y});
        else
            unit.MoveBody({goal.x, 0, goal.y});
        AjustGo(unit);
        co_await NextFrame();
    }
}

Routine ai::DoBlowAway(Soldier& unit, Vector2 forceDir, float height, float upDist, float downDist, float upTime,
                       float fallTime, int32_t upTween, int32_t downTween, int32_t upTweenXZ, int32_t downTweenXZ)
{
    using T = MyTween::TweenType;
    const Vector2 start = unit.Pos();
    // The extra 0.1 s holds t at 1, so frames shorter than that reach the full distance and height
    // 0 before the end. With 0.3 up and 0.4 down, this lasts from 0.7 to 0.8.
    const float total = upTime + fallTime + 0.1f;
    float elapsed = 0;
    float h = 0;
    bool first = true;
    for (;;)
    {
        if (!first)
            elapsed += FrameTime();
        first = false;
        // Written as a negation so that a NaN time ends the routine too.
        if (!(elapsed < total))
            co_return;
        if (elapsed < upTime)
        {
            const float t = std::clamp(elapsed / upTime, 0.0f, 1.0f);
            unit.MoveTo(start + forceDir * MyTween::Tween(static_cast<T>(upTweenXZ), 0, upDist, t));
            h = MyTween::Tween(static_cast<T>(upTween), 0, height, t);
        }
        else if (fallTime > 0)
        {
            const float t = std::clamp((elapsed - upTime) / fallTime, 0.0f, 1.0f);
            unit.MoveTo(start + forceDir * MyTween::Tween(static_cast<T>(downTweenXZ), upDist, upDist + downDist, t));
            h = MyTween::Tween(static_cast<T>(downTween), height, 0, t);
        }
        unit.MoveBody({unit.Pos().x, h, unit.Pos().y});
        co_await NextFrame();
    }
}

Routine ai::DoForce(Soldier& unit, Vector3 forceDir, float force, float duringTime, std::function<bool()> canRun)
{
    const Vector3 impulse = forceDir * force;
    const Vector3 start = unit.transform().position();
    Rigidbody* body = unit.gameObject().GetComponent<Rigidbody>();
    if (body)
    {
        // Comes before the impulse, as a kinematic body does not answer to forces.
        body->SetKinematic(false);
        body->AddForce(impulse, ForceMode::Impulse);
        body->constraints = RigidbodyConstraints::FreezeRotation;
    }
    unit.isForcing = true;
    // The frames' steps summed, not a difference of the absolute clock, whose float rounding grows with it.
    double pushed = 0;
    bool first = true;
    // The first frame passes whatever the duration, so a time of 0 still pushes for one frame. An
    // empty canRun counts as yes; one that returns false ends the push early, or before its first
    // frame.
    while ((first || pushed <= duringTime) && (!canRun || canRun()))
    {
        first = false;
        co_await NextFrame();
        pushed += Time::deltaTime();
    }
    const Vector3 moved = unit.transform().position() - start;
    if (body)
    {
        // The opposite impulse takes back the push while the body still answers to forces, so it
        // has to come before the switch to kinematic.
        body->AddForce(impulse * -1.0f, ForceMode::Impulse);
        body->SetKinematic(true);
    }
    if (CharacterController* controller = unit.cc.Get())
        controller->Move(moved);
    AjustGo(unit);
    unit.isForcing = false;
}
} // namespace zev
