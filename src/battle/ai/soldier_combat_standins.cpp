// Stand-in of the Attack state until it comes: it faces its target and keeps the hand-over rules.

#include "battle/ai/soldier_steer.h"
#include "battle/ai/state_support.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "engine/transform.h"

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;

// Each frame goes down one ladder: death, messages, stun, target, range, and only then facing.
// Each Run of another state is followed by co_return, so two states never drive the unit together.
StateRoutine Soldier::DoAttack(int32_t routineId, Param param)
{
    Handle<Soldier> target;
    if (Soldier* t = UnitAt(param, 0))
        target = Handle<Soldier>(*t);
    atkState = AttackState::Stopped;
    // The order matters: a defender returns to its post whatever its mode, and an alarmed unit
    // goes idle. Only then does `lost`, a living enemy that is out of reach, get sought; null
    // means there is nobody to follow.
    const auto fallBack = [this](Soldier* lost)
    {
        if (IsDefender(*this))
            Run(R::Move, MoveParam(MoveState::DefenceAt));
        else if (mode == FightMode::Alarm)
            Run(R::Idle, {});
        else if (lost)
            Run(R::Move, MoveParam(MoveState::Seek, lost));
        else
            Run(R::Move, MoveParam(MoveState::Forward));
    };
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
        {
            if (msgId == R::Idle)
            {
                Run(R::Idle, msg);
                co_return;
            }
            if (msgId == R::Move)
            {
                // The unit already fights this target, so obeying the order would only leave the
                // state and come back to it.
                if (MoveStateAt(msg) == MoveState::Seek && UnitAt(msg, 1) == target.Get())
                    continue;
                Run(R::Move, msg);
                co_return;
            }
            if (msgId == R::FloatUp)
            {
                StateYield child = PushRunImmediate(routineId, msgId, msg);
                co_yield child;
                // Messages behind the throw wait for the next frame, when the life check has run
                // again.
                break;
            }
            if (IsSkillMsg(msgId))
            {
                skillIdInAtk = msgId;
                break;
            }
        }
        // Tested after the messages, so a stunned unit can still be thrown up or sent away.
        if (IsStunned())
        {
            co_yield StateYield::NextFrame();
            continue;
        }
        Soldier* t = target.Get();
        if (!Alive(t) || t->camp == camp)
        {
            if (Soldier* near = InRangeEnemy(); Alive(near))
                target = Handle<Soldier>(*near);
            else
            {
                fallBack(nullptr);
                co_return;
            }
            t = target.Get();
        }
        // A living target that cannot be locked sends the unit to idle, not after it as one out of
        // range would.
        if (!t->CanBeLocked())
        {
            Run(R::Idle, {});
            co_return;
        }
        if (!IsInAtkRange(*t))
        {
            fallBack(t);
            co_return;
        }
        lockTarget = target;
        const Vector2 dir = (t->pos - pos).normalized();
        // Two units on the same spot give a zero direction, which has no heading to turn to; the
        // old one stays.
        if (dir.sqrMagnitude() > 0)
        {
            Steer().SetSmoothedHead(dir);
            transform().SetRotation(Quaternion::LookRotation({dir.x, 0, dir.y}));
        }
        Play(Ani_prepare, false, true);
        co_yield StateYield::NextFrame();
    }
}

} // namespace zev
