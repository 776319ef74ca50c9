// The unit's state machine: Begin, the commands, and the Idle, gate idle and Move states.

#include "battle/ai/soldier_steer.h"
#include "battle/ai/state_support.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

#include <algorithm>

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;

namespace
{
/// The lead of a over b along the road, less what each was placed ahead of its flock.
float Lead(const Soldier& a, const Soldier& b, Vector2 forward)
{
    return Vector2::Dot(a.pos - b.pos, forward) - a.startOffsetZ + b.startOffsetZ;
}
} // namespace

void Soldier::Begin()
{
    if (started)
        return;
    started = true;
    const BattleField* level = BattleField::Current();
    if (level && level->GameMode() == LevelMode::PVE_SHOWSKILL && fightData && oriFightData)
    {
        fightData->life = oriFightData->life / 2;
        fightData->totalLife = oriFightData->life;
    }
    // A pooled unit's reset disabled its controller; a started unit walks again.
    if (!IsWise())
        if (CharacterController* controller = cc.Get())
            controller->SetEnabled(true);
    const auto bind = [this](int32_t id, StateRoutine (Soldier::*body)(int32_t, Param), bool receive)
    {
        Bind(
            id, [this, body](int32_t routineId, Param p) { return (this->*body)(routineId, std::move(p)); }, receive);
    };
    if (IsDoor())
    {
        bind(RoutineId_Door::Idle, &Soldier::DoDoorIdle, true);
        bind(R::Dead, &Soldier::DoDead, false);
        Run(RoutineId_Door::Idle, {});
        return;
    }
    bind(R::Idle, &Soldier::DoIdle, true);
    bind(R::Attack, &Soldier::DoAttack, true);
    bind(R::Dead, &Soldier::DoDead, false);
    bind(R::Crowd, &Soldier::DoCrowd, true);
    bind(R::Move, &Soldier::DoMove, true);
    bind(R::FloatUp, &Soldier::DoFloatUp, true);
    if (gameObject().name == "zhaohuan_huangyueying2_huli")
        bind(R::AutoRevive, &Soldier::DoAutoRevive, true);
    switch (mode)
    {
    case FightMode::Positive:
        Run(R::Move, MoveParam(MoveState::Forward));
        break;
    case FightMode::Passive:
    case FightMode::PVZ:
        Run(R::Move, MoveParam(MoveState::DefenceAt));
        break;
    case FightMode::Alarm:
        Run(R::Idle, {});
        break;
    }
    skills->OnBattleBegin();
}

void Soldier::Prepare()
{
    Post(R::Idle, {});
}

void Soldier::Forward()
{
    Post(R::Move, MoveParam(MoveState::Forward));
}

void Soldier::FloatUp(float floatForce, float floatForceSec, float gravity)
{
    Post(R::FloatUp, {Variant(floatForce), Variant(floatForceSec), Variant(gravity)});
}

StateRoutine Soldier::DoIdle(int32_t routineId, Param)
{
    if (IsDefender(*this) && !IsInDefPos())
    {
        Run(R::Move, MoveParam(MoveState::DefenceAt));
        co_return;
    }
    lockTarget = nullptr;
    bool first = true;
    for (;;)
    {
        if (!first)
            peaceTime += FrameTime();
        first = false;
        if (NoLife(*this))
        {
            Run(R::Dead, {});
            co_return;
        }
        int32_t msgId = 0;
        Param msg;
        while (GetMessage(routineId, msgId, msg))
        {
            if (msgId == R::FloatUp || IsSkillMsg(msgId))
            {
                // Back from the child, the step goes on with the state's own behaviour.
                StateYield child = PushRunImmediate(routineId, msgId, msgId == R::FloatUp ? msg : Param{});
                co_yield child;
                break;
            }
            if (msgId == R::Move)
            {
                Run(R::Move, msg);
                co_return;
            }
        }
        if (CanNotMove())
        {
            co_yield StateYield::NextFrame();
            continue;
        }
        const BattleField* level = BattleField::Current();
        bool search = mode != FightMode::Passive;
        if (mode == FightMode::PVZ && level)
        {
            const std::vector<Handle<Soldier>>& us = level->GetUs(camp);
            for (auto it = us.rbegin(); it != us.rend(); ++it)
                if (Soldier* mate = it->Get(); mate && Alive(mate->lockTarget.Get()))
                {
                    Run(R::Move, MoveParam(MoveState::Seek, mate->lockTarget.Get()));
                    co_return;
                }
        }
        if (mode == FightMode::Passive)
            if (Soldier* near = InRangeEnemy(); CanLock(near))
            {
                Run(R::Attack, TargetParam(near));
                co_return;
            }
        if (search)
            if (Soldier* found = SearchEnemy(); CanLock(found))
            {
                Run(R::Move, MoveParam(MoveState::Seek, found));
                co_return;
            }
        if (CanRevenge(attacker.Get()))
        {
            Run(R::Move, MoveParam(MoveState::Seek, attacker.Get()));
            co_return;
        }
        PlayRandomStart(*this, Ani_prepare);
        co_yield StateYield::NextFrame();
    }
}

StateRoutine Soldier::DoDoorIdle(int32_t routineId, Param)
{
    doorIdleState = DoorIdleState::Full;
    for (;;)
    {
        if (NoLife(*this))
        {
            Run(R::Dead, {});
            co_return;
        }
        int32_t msgId = 0;
        Param msg;
        while (GetMessage(routineId, msgId, msg))
            if (IsSkillMsg(msgId))
            {
                StateYield child = PushRunImmediate(routineId, msgId, {});
                co_yield child;
                break; // the rest of that frame's messages wait
            }
        if (Alive(attacker.Get()))
            lockTarget = attacker;
        if (oriFightData && fightData)
        {
            const float life = static_cast<float>(fightData->life);
            const float base = static_cast<float>(oriFightData->life);
            if (doorIdleState == DoorIdleState::Full && life < 0.7f * base)
            {
                Play(Ani_Door_idle1, false, true);
                doorIdleState = DoorIdleState::Half;
            }
            else if (doorIdleState == DoorIdleState::Half && life < 0.4f * base)
            {
                Play(Ani_Door_idle2, false, true);
                doorIdleState = DoorIdleState::ToBroken;
            }
        }
        co_yield StateYield::NextFrame();
    }
}

StateRoutine Soldier::DoMove(int32_t routineId, Param param)
{
    BattleField* level = BattleField::Current();
    const Vector2 forward = BattleField::GetForward(camp);
    moveState = MoveStateAt(param);
    const float entrySpeed = speed();
    if (moveState == MoveState::Seek && UnitAt(param, 1))
    {
        lockTarget = Handle<Soldier>(*UnitAt(param, 1));
        vel = (lockTarget.Get()->pos - pos).normalized() * entrySpeed;
    }
    else
    {
        lockTarget = nullptr;
        vel = forward * entrySpeed;
    }
    isMoveSlow = false;
    int32_t slowFrame = 0;
    int32_t waitFrame = 0;
    movable = true;
    const float roadMaxX = level ? level->RoadMaxX() : 0;
    bool keepMoveState = false;
    const bool toFormat = !level || level->GameMode() != LevelMode::PVE_LIMIT_WORLDBOSS;
    const auto leave = [this, &keepMoveState]
    {
        maxSpeed = speed();
        if (!keepMoveState)
            moveState = MoveState::NotInMove;
        wait = false;
    };
    const auto fallBack = [this]
    {
        // false: the unit idles (Alarm).
        if (IsDefender(*this))
            moveState = MoveState::DefenceAt;
        else if (mode == FightMode::Alarm)
            return false;
        else
            moveState = MoveState::Forward;
        return true;
    };
    bool first = true;
    bool skipHead = false;
    for (;;)
    {
        if (!skipHead)
        {
            if (!first)
            {
                if (moveState == MoveState::Forward)
                    peaceTime += FrameTime();
                else
                    peaceTime = 0;
            }
            first = false;
            if (NoLife(*this))
            {
                Run(R::Dead, {});
                co_return;
            }
            int32_t msgId = 0;
            Param msg;
            bool pushed = false;
            while (GetMessage(routineId, msgId, msg))
            {
                if (msgId == R::Idle)
                {
                    leave();
                    Run(R::Idle, msg);
                    co_return;
                }
                if (msgId == R::FloatUp || IsSkillMsg(msgId))
                {
                    StateYield child = PushRunImmediate(routineId, msgId, msgId == R::FloatUp ? msg : Param{});
                    co_yield child;
                    pushed = true;
                    break;
                }
                if (msgId == R::Move)
                {
                    moveState = MoveStateAt(msg);
                    Soldier* t = moveState == MoveState::Seek ? UnitAt(msg, 1) : nullptr;
                    lockTarget = t ? Handle<Soldier>(*t) : Handle<Soldier>();
                    break;
                }
            }
            if (pushed)
            {
                skipHead = true;
                continue;
            }
            if (CanNotMove())
            {
                co_yield StateYield::NextFrame();
                continue;
            }
        }
        skipHead = false;

        // Target upkeep.
        if (Soldier* target = lockTarget.Get(); Alive(target))
        {
            if (IsInAtkRange(*target))
            {
                leave();
                Run(R::Attack, TargetParam(target));
                co_return;
            }
            if (!IsBoss() && target->lockCnt >= 3)
                if (Soldier* other = SearchEnemy(); Alive(other))
                {
                    if (!other->CanBeLocked())
                    {
                        leave();
                        Run(R::Idle, {});
                        co_return;
                    }
                    lockTarget = Handle<Soldier>(*other);
                }
        }
        else
        {
            lockTarget = nullptr;
            bool searched = true;
            if (mode == FightMode::PVZ && level)
            {
                const std::vector<Handle<Soldier>>& us = level->GetUs(camp);
                for (auto it = us.rbegin(); it != us.rend(); ++it)
                    if (Soldier* mate = it->Get(); mate && Alive(mate->lockTarget.Get()))
                    {
                        lockTarget = mate->lockTarget;
                        moveState = MoveState::Seek;
                        searched = false;
                        break;
                    }
            }
            else if (mode == FightMode::Passive)
            {
                searched = false;
                if (CanRevenge(attacker.Get()))
                {
                    lockTarget = attacker;
                    moveState = MoveState::Seek;
                }
                else
                    moveState = MoveState::DefenceAt;
            }
            if (searched)
            {
                Soldier* found = SearchEnemy();
                if (Alive(found) && !found->CanBeLocked())
                {
                    leave();
                    Run(R::Idle, {});
                    co_return;
                }
                if (Alive(found))
                {
                    lockTarget = Handle<Soldier>(*found);
                    moveState = MoveState::Seek;
                }
                else if (!fallBack())
                {
                    leave();
                    Run(R::Idle, {});
                    co_return;
                }
            }
        }

        // Jam check.
        if (slowFrame > maxSlowCnt || !movable)
            if (Soldier* near = InRangeEnemy(); Alive(near))
            {
                leave();
                Run(R::Attack, TargetParam(near));
                co_return;
            }
        if (slowFrame > maxSlowCnt)
        {
            keepMoveState = true;
            leave();
            Run(R::Crowd, TargetParam(lockTarget.Get()));
            co_return;
        }
        movable = waitFrame == 0 || waitFrame > maxSlowCnt;

        // Formation of the player's generals.
        if (toFormat && camp == CampType::Red && IsWujiang() && moveState == MoveState::Forward && waitFrame <= 89)
        {
            Soldier* lastMelee = nullptr;
            Soldier* headMelee = nullptr;
            Soldier* headRange = nullptr;
            GetPlayerPosition(lastMelee, headMelee, headRange);
            const bool lastMoving = lastMelee && lastMelee->moveState != MoveState::NotInMove;
            if (isLongRange && IsMidRange())
            {
                if (lastMoving && Lead(*lastMelee, *this, forward) < 1)
                    movable = false;
            }
            else if (isLongRange)
            {
                if (lastMoving)
                {
                    const float lead = Lead(*lastMelee, *this, forward);
                    if (lead < 3)
                        movable = false;
                    else if (lead > 4.5f && headRange == this)
                        Steer().CatchUp(lastMelee->pos.y);
                }
                if (headRange && headRange != this && movable && Lead(*headRange, *this, forward) > 1.5f)
                    Steer().CatchUp(headRange->pos.y);
            }
            else
            {
                if (lastMelee && lastMelee != this && Lead(*this, *lastMelee, forward) > 5)
                    movable = false;
                if (headMelee && headMelee != this && movable && Lead(*headMelee, *this, forward) > 1.5f)
                    Steer().CatchUp(headMelee->pos.y);
            }
        }

        // The level's hold.
        if (wait)
        {
            if (waitFrame < maxSlowCnt)
                movable = false;
            else
                wait = false;
        }

        if (movable)
        {
            SoldierSteer& s = Steer();
            if (moveState == MoveState::DefenceAt)
            {
                if (IsInDefPos())
                {
                    transform().SetRotation(Quaternion::LookRotation({forward.x, 0, forward.y}));
                    leave();
                    Run(R::Idle, {});
                    co_return;
                }
                s.Seek(defPos);
            }
            else if (moveState == MoveState::Seek)
            {
                if (CanLock(lockTarget.Get()))
                    s.Seek(lockTarget.Get()->pos);
                else
                {
                    lockTarget = nullptr;
                    if (!fallBack())
                    {
                        leave();
                        Run(R::Idle, {});
                        co_return;
                    }
                }
            }
            else if (moveState == MoveState::Forward)
            {
                if (level && level->KeepLane(camp))
                    s.KeepLane(laneX);
                s.Forward(forward);
            }
            s.AvoidWall(-roadMaxX, roadMaxX);
            s.Update();
            AjustMove();
            Play(Ani_run, false, true);
            slowFrame = isMoveSlow ? slowFrame + 1 : 0;
            waitFrame = 0;
        }
        else
        {
            Play(Ani_prepare, false, true);
            ++waitFrame;
        }
        co_yield StateYield::NextFrame();
    }
}

} // namespace zev
