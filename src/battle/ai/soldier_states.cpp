// The marching part of the unit's state machine: the commands, and the Idle, gate idle and Move states (the
// frame runner binds them: battle/level/unit_states.h).

#include "battle/ai/soldier_states.h"

#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/ai/state_support.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_hooks.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

#include <algorithm>
#include <optional>

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;

namespace
{
/// The lead of a over b along the road, less what each was placed ahead of its flock.
float Lead(const Soldier& a, const Soldier& b, Vector2 forward)
{
    // With a at y = 6, b at y = 0, forward (0, 1) and a placed 2 ahead at the start, the lead is 6
    // - 2 = 4. It is negative when a is behind b.
    return Vector2::Dot(a.Pos() - b.Pos(), forward) - a.startOffsetZ + b.startOffsetZ;
}
/// The move begins towards the target it names, or down the road.
void BeginMove(Soldier& u, const CoroutineBehaviour::Param& param, Vector2 forward)
{
    // A Seek whose parameter names no unit takes the second branch below: it keeps the Seek state
    // with an empty lock, and UpkeepTarget settles the course on the first step.
    u.moveState = MoveStateAt(param);
    const float entrySpeed = u.speed();
    if (u.moveState == Soldier::MoveState::Seek && UnitAt(param, 1))
    {
        u.lockTarget = Handle<Soldier>(*UnitAt(param, 1));
        u.vel = (u.lockTarget.Get()->Pos() - u.Pos()).normalized() * entrySpeed;
    }
    else
    {
        u.lockTarget = nullptr;
        u.vel = forward * entrySpeed;
    }
    u.isMoveSlow = false;
    // CheckJam reads movable before DoMove works it out anew, so a fresh move has to start as
    // movable or its first step would count as held.
    u.movable = true;
}

/// What the move's requests ask: nothing (state 0), idle, or a float-up or skill to run inside the move (with
/// the parameter it gets). A new move request changes the course and ends the reading.
struct MoveMessage
{
    int32_t state = 0;
    CoroutineBehaviour::Param param;
};

MoveMessage ReadMoveMessages(Soldier& u, int32_t routineId)
{
    int32_t msgId = 0;
    CoroutineBehaviour::Param msg;
    // Requests of other kinds are read and dropped here. Those behind the one that ends the loop
    // are not read in this call.
    while (u.GetMessage(routineId, msgId, msg))
    {
        if (msgId == R::Idle)
            return {R::Idle, std::move(msg)};
        // A skill starts with an empty parameter whatever its message carried; a float-up keeps
        // its own.
        if (msgId == R::FloatUp || UnitSkillHooks::isSkillMsg(u, msgId))
            return {msgId, msgId == R::FloatUp ? std::move(msg) : CoroutineBehaviour::Param{}};
        if (msgId == R::Move)
        {
            u.moveState = MoveStateAt(msg);
            Soldier* t = u.moveState == Soldier::MoveState::Seek ? UnitAt(msg, 1) : nullptr;
            // A request other than Seek, or a Seek without a unit, empties the lock, so that
            // UpkeepTarget does not hold on to the previous target later in the step.
            u.lockTarget = t ? Handle<Soldier>(*t) : Handle<Soldier>();
            break;
        }
    }
    return {};
}

/// Where a step of the move sends the unit when it leaves the move: the state and its parameter.
struct MoveExit
{
    int32_t state = 0;
    CoroutineBehaviour::Param param;
    /// A jam hands the move state on to the crowd.
    bool keepMoveState = false;
};

MoveExit ToIdle()
{
    return {R::Idle, {}};
}

/// Without a target: a defender returns to its post, an alarmed unit idles (false), the others march on.
bool FallBack(Soldier& u)
{
    // The defender test comes first, so an alarmed defender walks back to its post instead of
    // idling where it stands.
    if (IsDefender(u))
        u.moveState = Soldier::MoveState::DefenceAt;
    else if (u.mode == Soldier::FightMode::Alarm)
        return false;
    else
        u.moveState = Soldier::MoveState::Forward;
    return true;
}

/// The locked target kept, changed or found: attacked once in range, given up when three others lock it, taken
/// from a mate in a PVZ fight, the attacker in a passive one, else the nearest enemy.
std::optional<MoveExit> UpkeepTarget(Soldier& u, BattleField* level)
{
    using MoveState = Soldier::MoveState;
    if (Soldier* target = u.lockTarget.Get(); Soldier::Alive(target))
    {
        // Range is tested before the number of lockers, so a unit that is already close enough
        // attacks even a crowded target.
        if (ai::IsInAtkRange(u, *target))
            return MoveExit{R::Attack, TargetParam(target)};
        // With lockCnt at 2 the lock holds, at 3 the search runs. If it finds no living enemy, the
        // unit keeps the target it has.
        if (!u.IsBoss() && target->lockCnt >= 3)
            if (Soldier* other = ai::SearchEnemy(u); Soldier::Alive(other))
            {
                if (!buffs::CanBeLocked(*other))
                    return ToIdle();
                u.lockTarget = Handle<Soldier>(*other);
            }
        return std::nullopt;
    }
    // Cleared before the roster walk below: should the roster hold this unit too, its empty lock
    // keeps it from being taken for a mate with a target.
    u.lockTarget = nullptr;
    // True means that the search for the nearest enemy is still to be made. A PVZ unit clears it
    // when a mate's target is found, a passive one at once.
    bool searched = true;
    if (u.mode == Soldier::FightMode::PVZ && level)
    {
        const std::vector<Handle<Soldier>>& us = level->GetUs(u.camp);
        // The walk starts at the end of the roster and the first mate with a living target wins.
        // With no such mate the unit goes on to the search.
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (Soldier* mate = it->Get(); mate && Soldier::Alive(mate->lockTarget.Get()))
            {
                u.lockTarget = mate->lockTarget;
                u.moveState = MoveState::Seek;
                searched = false;
                break;
            }
    }
    else if (u.mode == Soldier::FightMode::Passive)
    {
        // A passive unit does not reach the search: it goes for an attacker it can take revenge
        // on, or its course turns back to the post in this same step.
        searched = false;
        if (ai::CanRevenge(u, u.attacker.Get()))
        {
            u.lockTarget = u.attacker;
            u.moveState = MoveState::Seek;
        }
        else
            u.moveState = MoveState::DefenceAt;
    }
    if (!searched)
        return std::nullopt;
    Soldier* found = ai::SearchEnemy(u);
    // A living enemy that may not be locked sends the unit to idle, where the search is repeated
    // until CanLock accepts what it finds.
    if (Soldier::Alive(found) && !buffs::CanBeLocked(*found))
        return ToIdle();
    if (Soldier::Alive(found))
    {
        u.lockTarget = Handle<Soldier>(*found);
        u.moveState = MoveState::Seek;
    }
    else if (!FallBack(u))
        return ToIdle();
    return std::nullopt;
}

/// A unit slowed too long, or held, attacks an enemy in range; one slowed too long without one crowds.
std::optional<MoveExit> CheckJam(Soldier& u, int32_t slowFrame)
{
    // movable still holds the last frame's verdict here. That lets a unit stopped by its formation
    // or by a wait strike an enemy that comes into range.
    if (slowFrame > Soldier::maxSlowCnt || !u.movable)
        if (Soldier* near = ai::InRangeEnemy(u); Soldier::Alive(near))
            return MoveExit{R::Attack, TargetParam(near)};
    // With a limit of 8, the ninth slow frame in a row brings the count to 9, and this check sends
    // the unit to the crowd in the frame after.
    if (slowFrame > Soldier::maxSlowCnt)
        return MoveExit{R::Crowd, TargetParam(u.lockTarget.Get()), true};
    return std::nullopt;
}

/// The player's marching generals keep their ranks: ranged ones behind the last melee one, melee ones close to
/// each other, the heads catching up with the line.
void KeepFormation(Soldier& u, Vector2 forward)
{
    // The result is a side effect on the unit: either movable is cleared, and DoMove lets it stand
    // this frame, or a CatchUp request is left for the Update that Advance makes.
    Soldier* lastMelee = nullptr;
    Soldier* headMelee = nullptr;
    Soldier* headRange = nullptr;
    ai::GetPlayerPosition(u, lastMelee, headMelee, headRange);
    // Ranged generals are not held back by a last melee one that has left the move. The melee
    // branch below has no such condition.
    const bool lastMoving = lastMelee && lastMelee->moveState != Soldier::MoveState::NotInMove;
    if (u.isLongRange && u.IsMidRange())
    {
        if (lastMoving && Lead(*lastMelee, u, forward) < 1)
            u.movable = false;
    }
    else if (u.isLongRange)
    {
        if (lastMoving)
        {
            // At a lead of 2 the unit stands, at 4 it walks at its normal pace, at 5 the head
            // ranged one hurries. Between 3 and 4.5 neither rule applies.
            const float lead = Lead(*lastMelee, u, forward);
            if (lead < 3)
                u.movable = false;
            else if (lead > 4.5f && headRange == &u)
                ai::Steer(u).CatchUp(lastMelee->Pos().y);
        }
        // The other ranged ones follow their own head: 2 behind it they hurry, 1 behind they do
        // not. A unit stopped just above makes no request.
        if (headRange && headRange != &u && u.movable && Lead(*headRange, u, forward) > 1.5f)
            ai::Steer(u).CatchUp(headRange->Pos().y);
    }
    else
    {
        // A melee general 6 ahead of the last one stands, one 4 ahead walks on. The rule holds
        // even if the last one is not marching.
        if (lastMelee && lastMelee != &u && Lead(u, *lastMelee, forward) > 5)
            u.movable = false;
        if (headMelee && headMelee != &u && u.movable && Lead(*headMelee, u, forward) > 1.5f)
            ai::Steer(u).CatchUp(headMelee->Pos().y);
    }
}

/// One frame's steering towards the post, the target or down the road; a unit at its post or without a
/// target to seek leaves for idle.
std::optional<MoveExit> Advance(Soldier& u, BattleField* level, Vector2 forward, float roadMaxX, int32_t& slowFrame,
                                int32_t& waitFrame)
{
    using MoveState = Soldier::MoveState;
    SoldierSteer& s = ai::Steer(u);
    if (u.moveState == MoveState::DefenceAt)
    {
        if (u.IsInDefPos())
        {
            // The walk may end in any direction, so the facing is set by hand. The road's y is the
            // world's z.
            u.transform().SetRotation(Quaternion::LookRotation({forward.x, 0, forward.y}));
            return ToIdle();
        }
        s.Seek(u.defPos);
    }
    else if (u.moveState == MoveState::Seek)
    {
        if (ai::CanLock(u.lockTarget.Get()))
            s.Seek(u.lockTarget.Get()->Pos());
        else
        {
            u.lockTarget = nullptr;
            // Only the course changes here; no new seek or forward request is made in this frame.
            // The unit coasts on its old velocity until the next step steers it anew.
            if (!FallBack(u))
                return ToIdle();
        }
    }
    else if (u.moveState == MoveState::Forward)
    {
        if (level && level->KeepLane(u.camp))
            s.KeepLane(u.laneX);
        s.Forward(forward);
    }
    s.AvoidWall(-roadMaxX, roadMaxX);
    // Update uses up the requests made above and moves the unit, so it has to come after all of
    // them.
    s.Update();
    ai::AjustMove(u);
    u.Play(Soldier::Ani_run, false, true);
    // Counts slow frames in a row: a single brisk one sets it back to 0. A step taken also ends
    // the run of waiting frames.
    slowFrame = u.isMoveSlow ? slowFrame + 1 : 0;
    waitFrame = 0;
    return std::nullopt;
}
} // namespace

namespace ai
{
void Prepare(Soldier& unit)
{
    // The commands only post a message. The unit's course changes when its running state reads it
    // in its own step.
    unit.Post(R::Idle, {});
}

void Forward(Soldier& unit)
{
    unit.Post(R::Move, MoveParam(Soldier::MoveState::Forward));
}

void FloatUp(Soldier& unit, float floatForce, float floatForceSec, float gravity)
{
    // The order is force, seconds, gravity. The Move state passes this parameter on unchanged when
    // it starts the float-up.
    unit.Post(R::FloatUp, {Variant(floatForce), Variant(floatForceSec), Variant(gravity)});
}

StateRoutine DoIdle(Soldier& unit, int32_t routineId, Soldier::Param)
{
    // Checked once on entry, before messages and enemies: a defender away from its post is sent
    // back at once.
    if (IsDefender(unit) && !unit.IsInDefPos())
    {
        unit.Run(R::Move, MoveParam(Soldier::MoveState::DefenceAt));
        co_return;
    }
    // Mates in a PVZ fight copy living targets from each other's locks, so an idle unit must not
    // keep an old one.
    unit.lockTarget = nullptr;
    bool first = true;
    for (;;)
    {
        // The pass of the entry frame adds nothing: three passes add two frame times.
        if (!first)
            unit.peaceTime += FrameTime();
        first = false;
        if (HandOverIfDead(unit))
            co_return;
        const TakenMessages taken = TakeMoveOrChildMessages(unit, routineId);
        if (taken.moved)
            co_return;
        if (taken.child)
            co_yield *taken.child; // back from the child, the step goes on with the state's own behaviour
        // Comes after the messages, so a unit that cannot move still takes its commands; it only
        // skips the look for enemies.
        if (buffs::CanNotMove(unit))
        {
            co_yield StateYield::NextFrame();
            continue;
        }
        const BattleField* level = BattleField::Current();
        bool search = unit.mode != Soldier::FightMode::Passive;
        if (unit.mode == Soldier::FightMode::PVZ && level)
        {
            const std::vector<Handle<Soldier>>& us = level->GetUs(unit.camp);
            for (auto it = us.rbegin(); it != us.rend(); ++it)
                if (Soldier* mate = it->Get(); mate && Soldier::Alive(mate->lockTarget.Get()))
                {
                    // The mate's target travels as the Seek parameter. The lock itself is set by
                    // BeginMove when the move starts.
                    unit.Run(R::Move, MoveParam(Soldier::MoveState::Seek, mate->lockTarget.Get()));
                    co_return;
                }
        }
        // A passive unit attacks what is already in range and does not search the field. The
        // revenge further down is open to every mode.
        if (unit.mode == Soldier::FightMode::Passive)
            if (Soldier* near = ai::InRangeEnemy(unit); ai::CanLock(near))
            {
                unit.Run(R::Attack, TargetParam(near));
                co_return;
            }
        if (search)
            if (Soldier* found = ai::SearchEnemy(unit); ai::CanLock(found))
            {
                unit.Run(R::Move, MoveParam(Soldier::MoveState::Seek, found));
                co_return;
            }
        if (ai::CanRevenge(unit, unit.attacker.Get()))
        {
            unit.Run(R::Move, MoveParam(Soldier::MoveState::Seek, unit.attacker.Get()));
            co_return;
        }
        PlayRandomStart(unit, Soldier::Ani_prepare);
        co_yield StateYield::NextFrame();
    }
}

StateRoutine DoDoorIdle(Soldier& unit, int32_t routineId, Soldier::Param)
{
    // Each entry starts at Full. From there the stage only goes forward: life healed above a
    // threshold brings no stage back.
    unit.doorIdleState = Soldier::DoorIdleState::Full;
    for (;;)
    {
        if (HandOverIfDead(unit))
            co_return;
        int32_t msgId = 0;
        Soldier::Param msg;
        // Messages that are not skills are read and dropped, and a gate starts at most one skill a
        // frame.
        while (unit.GetMessage(routineId, msgId, msg))
            if (UnitSkillHooks::isSkillMsg(unit, msgId))
            {
                StateYield child = unit.PushRunImmediate(routineId, msgId, {});
                co_yield child;
                break; // the rest of that frame's messages wait
            }
        if (Soldier::Alive(unit.attacker.Get()))
            unit.lockTarget = unit.attacker;
        if (unit.oriFightData && unit.fightData)
        {
            const float life = static_cast<float>(unit.fightData->life);
            const float base = static_cast<float>(unit.oriFightData->life);
            // With a base of 1000, a life of 650 passes the first stage and 350 the second. The
            // else lets one stage pass per frame, so a blow down to 300 shows Half now and
            // ToBroken in the next.
            if (unit.doorIdleState == Soldier::DoorIdleState::Full && life < 0.7f * base)
            {
                unit.Play(Soldier::Ani_Door_idle1, false, true);
                unit.doorIdleState = Soldier::DoorIdleState::Half;
            }
            else if (unit.doorIdleState == Soldier::DoorIdleState::Half && life < 0.4f * base)
            {
                unit.Play(Soldier::Ani_Door_idle2, false, true);
                unit.doorIdleState = Soldier::DoorIdleState::ToBroken;
            }
        }
        co_yield StateYield::NextFrame();
    }
}

StateRoutine DoMove(Soldier& unit, int32_t routineId, Soldier::Param param)
{
    // Looked up once and used for the whole move, while idle asks again on each pass. The level
    // has to live as long as the move runs.
    BattleField* level = BattleField::Current();
    const Vector2 forward = BattleField::GetForward(unit.camp);
    BeginMove(unit, param, forward);
    int32_t slowFrame = 0;
    int32_t waitFrame = 0;
    const float roadMaxX = level ? level->RoadMaxX() : 0;
    bool keepMoveState = false;
    const bool toFormat = !level || level->GameMode() != LevelMode::PVE_LIMIT_WORLDBOSS;
    // keepMoveState is captured by reference, so the value it has when leave is called decides,
    // not the one it has here.
    const auto leave = [&unit, &keepMoveState]
    {
        unit.maxSpeed = unit.speed();
        if (!keepMoveState)
            unit.moveState = Soldier::MoveState::NotInMove;
        unit.wait = false;
    };
    bool first = true;
    bool skipHead = false;
    for (;;)
    {
        if (!skipHead)
        {
            if (!first)
            {
                // Only the march down the road counts as peace. Seeking a target or walking to the
                // post starts the count again.
                if (unit.moveState == Soldier::MoveState::Forward)
                    unit.peaceTime += FrameTime();
                else
                    unit.peaceTime = 0;
            }
            first = false;
            if (HandOverIfDead(unit))
                co_return;
            MoveMessage m = ReadMoveMessages(unit, routineId);
            if (m.state == R::Idle)
            {
                leave();
                unit.Run(R::Idle, std::move(m.param));
                co_return;
            }
            if (m.state != 0)
            {
                StateYield child = unit.PushRunImmediate(routineId, m.state, std::move(m.param));
                co_yield child;
                // The head was already run for this step. Skipping it once keeps peaceTime from
                // growing twice and goes straight on to the target and the steering.
                skipHead = true;
                continue;
            }
            // A frame spent here leaves slowFrame and waitFrame as they are, so both counts go on
            // where they stopped.
            if (buffs::CanNotMove(unit))
            {
                co_yield StateYield::NextFrame();
                continue;
            }
        }
        skipHead = false;

        std::optional<MoveExit> exit = UpkeepTarget(unit, level);
        if (!exit)
            exit = CheckJam(unit, slowFrame);
        if (!exit)
        {
            // A unit once stopped stands for a minimum time. With a limit of 8 it stands at counts
            // 0 to 8, nine frames, and at 9 it is judged again.
            unit.movable = waitFrame == 0 || waitFrame > Soldier::maxSlowCnt;
            // The formation may stop the unit up to count 89. At 90 the rule is skipped and the
            // unit steps, which resets the count, so one hold lasts 90 frames at most.
            if (toFormat && unit.camp == Soldier::CampType::Red && unit.IsWujiang() &&
                unit.moveState == Soldier::MoveState::Forward && waitFrame <= 89)
                KeepFormation(unit, forward);
            // The level's hold.
            if (unit.wait)
            {
                // With a limit of 8 the wait holds at counts 0 to 7. At 8 it is cleared, but
                // movable is already false, so the ninth frame stands too. After a long formation
                // hold the wait ends at once.
                if (waitFrame < Soldier::maxSlowCnt)
                    unit.movable = false;
                else
                    unit.wait = false;
            }
            if (unit.movable)
                exit = Advance(unit, level, forward, roadMaxX, slowFrame, waitFrame);
            else
            {
                unit.Play(Soldier::Ani_prepare, false, true);
                ++waitFrame;
            }
        }
        if (exit)
        {
            // Has to be set before leave(), which reads it. leave() in turn comes before Run, so
            // the next state finds the unit's fields settled.
            keepMoveState = exit->keepMoveState;
            leave();
            unit.Run(exit->state, std::move(exit->param));
            co_return;
        }
        co_yield StateYield::NextFrame();
    }
}

} // namespace ai
} // namespace zev
