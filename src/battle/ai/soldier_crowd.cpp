// Getting out of a jam of camp-mates (Crowd), being thrown up (FloatUp) and the displacement routines.

#include "battle/ai/soldier_steer.h"
#include "battle/ai/state_support.h"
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

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;
using LocalUtils::Animations::MyTween;

namespace
{
float Sign(float v)
{
    return v >= 0 ? 1.0f : -1.0f;
}
} // namespace

StateRoutine Soldier::DoCrowd(int32_t routineId, Param param)
{
    BattleField* level = BattleField::Current();
    peaceTime = 0;
    Handle<Soldier> target;
    if (Soldier* t = UnitAt(param, 0))
        target = Handle<Soldier>(*t);
    const Vector2 forward = BattleField::GetForward(camp);
    Vector2 targetDir = forward;
    Vector2 targetForward = forward;
    if (moveState == MoveState::DefenceAt || moveState == MoveState::Seek)
    {
        if (moveState == MoveState::DefenceAt)
            targetDir = (defPos - pos).normalized();
        else if (Alive(target.Get()))
            targetDir = (target.Get()->pos - pos).normalized();
        targetForward = forward * Sign(Vector2::Dot(targetDir, forward));
    }
    const bool asPlayer = MoveAsPlayer();
    bool isPassiveCrowd = !asPlayer;
    bool trackRight = false;
    Vector2 turnDir = GetTurnDirOf(targetDir, trackRight);
    vel = turnDir * speed();
    int32_t turnCnt = 0;
    int32_t slowFrame = 0;
    int32_t passiveFrame = 0;
    int32_t testCnt = 0;
    maxSpeed = speed() * 1.2f;
    const float maxX = level ? level->RoadMaxX() : 0;
    bool resetRot = false;
    const auto handOver = [this](int32_t id, Param p)
    {
        maxSpeed = speed();
        moveState = MoveState::NotInMove;
        Run(id, std::move(p));
    };
    const auto byMode = [&, this]
    {
        if (IsDefender(*this))
            handOver(R::Move, MoveParam(MoveState::DefenceAt));
        else if (mode == FightMode::Alarm)
            handOver(R::Idle, {});
        else
            handOver(R::Move, MoveParam(MoveState::Forward));
    };
    for (;;)
    {
        if (NoLife(*this))
        {
            handOver(R::Dead, {});
            co_return;
        }
        int32_t msgId = 0;
        Param msg;
        while (GetMessage(routineId, msgId, msg))
        {
            if (msgId == R::FloatUp || IsSkillMsg(msgId))
            {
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

        // Goal check.
        Soldier* t = target.Get();
        if (moveState == MoveState::DefenceAt)
        {
            if (IsInDefPos())
            {
                handOver(R::Idle, {});
                co_return;
            }
            targetDir = defPos - pos;
            const float d = Vector2::Dot(targetDir, targetForward);
            const float targetDis = targetDir.magnitude();
            targetDir = targetDir / targetDis;
            turnDir = GetTurnDirOf(targetDir, trackRight);
            if (!IsObstacled(targetDir, targetDis))
            {
                handOver(R::Move, MoveParam(MoveState::DefenceAt, t));
                co_return;
            }
            if (d < -5)
                targetForward = targetForward * -1.0f;
        }
        else if (moveState == MoveState::Seek)
        {
            if (!Alive(t))
            {
                byMode();
                co_return;
            }
            if (IsInAtkRange(*t))
            {
                handOver(R::Attack, TargetParam(t));
                co_return;
            }
            if (!HasBrotherBetween(*t))
            {
                handOver(R::Move, MoveParam(MoveState::Seek, t));
                co_return;
            }
            if (WarriorData::IsBoss(t->flag))
            {
                targetDir = (t->pos - pos).normalized();
                turnDir = TrackTurnDirOf(targetDir, trackRight);
            }
        }
        else if (!IsObstacled(targetDir, 2))
        {
            handOver(R::Move, MoveParam(moveState, t));
            co_return;
        }

        // Scan of the enemies.
        if (level)
        {
            const std::vector<Soldier*> enemies = level->GetEnemies(camp);
            for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
            {
                Soldier* e = *it;
                if (e == target.Get() || !CanLock(e))
                    continue;
                if (IsInAtkRange(*e))
                {
                    handOver(R::Attack, TargetParam(e));
                    co_return;
                }
                if (level->IsPVPLikeBattleLevel() && e->isLongRange)
                    continue;
                if (!(Vector2::Dot(e->pos - pos, forward) < visionRange))
                    continue;
                if (!HasBrotherBetween(*e))
                {
                    handOver(R::Move, MoveParam(MoveState::Seek, e));
                    co_return;
                }
                if (level->battleRandom().value() < 0.3f)
                {
                    target = Handle<Soldier>(*e);
                    targetDir = (e->pos - pos).normalized();
                    turnDir = GetTurnDirOf(targetDir, trackRight);
                    break;
                }
            }
        }

        t = target.Get();
        if (!isPassiveCrowd)
        {
            bool detour = IsObstacled(targetForward, 2);
            Vector2 dir = targetForward;
            if (!detour && moveState != MoveState::Forward && moveState != MoveState::DefenceAt)
                detour = !(Alive(t) && Vector2::Dot(t->pos - pos, targetForward) > -3);
            if (detour)
            {
                if (IsObstacled(targetDir, 2) || moveState != MoveState::Seek)
                {
                    if (slowFrame > 5 || std::fabs(pos.x) > maxX)
                    {
                        turnDir = turnDir * -1.0f;
                        trackRight = !trackRight;
                        ++turnCnt;
                        slowFrame = 0;
                    }
                    dir = turnDir;
                }
                else
                    dir = targetDir;
            }
            SoldierSteer& s = Steer();
            s.GoAlong(dir);
            s.Update();
            AjustMove();
            Play(Ani_run, false, true);
            slowFrame = isMoveSlow ? slowFrame + 1 : 0;
            isPassiveCrowd = turnCnt > 4;
            resetRot = false;
            co_yield StateYield::NextFrame();
            continue;
        }
        Play(Ani_prepare, false, true);
        if (!resetRot)
        {
            resetRot = true;
            const Vector2 face = Alive(t) ? t->pos - pos : forward;
            if (face.sqrMagnitude() > 0)
                transform().SetRotation(Quaternion::LookRotation({face.x, 0, face.y}));
        }
        if (asPlayer && ++passiveFrame > 8 * testCnt + 8)
        {
            ++testCnt;
            isPassiveCrowd = false;
            turnCnt = slowFrame = passiveFrame = 0;
        }
        co_yield StateYield::NextFrame();
    }
}

StateRoutine Soldier::DoFloatUp(int32_t routineId, Param param)
{
    float force = param.size() > 0 ? param[0].AsFloat() : 0;
    float forceSec = param.size() > 1 ? param[1].AsFloat() : 0;
    float gravity = param.size() > 2 ? param[2].AsFloat() : 0;
    float v = 0;
    float s = 0;
    const float m = mass > 0 ? mass : 70;
    if (CharacterController* controller = cc.Get())
        controller->SetEnabled(false);
    Play(Ani_hit, false, true);
    for (;;)
    {
        int32_t msgId = 0;
        Param msg;
        while (GetMessage(routineId, msgId, msg))
            if (msgId == R::FloatUp)
            {
                force = msg.size() > 0 ? msg[0].AsFloat() : 0;
                forceSec = msg.size() > 1 ? msg[1].AsFloat() : 0;
                gravity = msg.size() > 2 ? msg[2].AsFloat() : 0;
                Play(Ani_hit, false, true);
                break;
            }
        float ts = FrameTime();
        while (ts > 0.001f)
        {
            float step = ts;
            float acc = -gravity / m;
            if (forceSec > 0.001f)
            {
                step = std::min(ts, forceSec);
                acc = (force - gravity) / m;
            }
            v += acc * step;
            s += step * v;
            forceSec -= step;
            ts -= step;
        }
        if (s < -0.1f)
        {
            if (CharacterController* controller = cc.Get())
                controller->SetEnabled(true);
            transform().SetPosition({pos.x, 0, pos.y});
            co_return;
        }
        transform().SetPosition({pos.x, s, pos.y});
        co_yield StateYield::NextFrame();
    }
}

Routine Soldier::DoPushback(Vector2 dir, float dist, float duringTime, bool useCC)
{
    const Vector2 start = pos;
    isForcing = true;
    float elapsed = 0;
    bool first = true;
    for (;;)
    {
        if (!first)
            elapsed += FrameTime();
        first = false;
        if (elapsed >= duringTime)
        {
            isForcing = false;
            co_return;
        }
        const float t = std::clamp(elapsed / duringTime, 0.0f, 1.0f);
        const float covered = MyTween::Tween(MyTween::TweenType::EaseOutCubic, 0, dist, t);
        Vector2 goal = start + dir * covered;
        if (const BattleField* level = BattleField::Current())
            level->TestIfOutOfWall(goal);
        CharacterController* controller = cc.Get();
        if (useCC && controller)
            controller->Move({goal.x - pos.x, 0, goal.y - pos.y});
        else
            transform().SetPosition({goal.x, 0, goal.y});
        AjustGo();
        co_await NextFrame();
    }
}

Routine Soldier::DoBlowAway(Vector2 forceDir, float height, float upDist, float downDist, float upTime, float fallTime,
                            int32_t upTween, int32_t downTween, int32_t upTweenXZ, int32_t downTweenXZ)
{
    using T = MyTween::TweenType;
    const Vector2 start = pos;
    const float total = upTime + fallTime + 0.1f;
    float elapsed = 0;
    float h = 0;
    bool first = true;
    for (;;)
    {
        if (!first)
            elapsed += FrameTime();
        first = false;
        if (!(elapsed < total))
            co_return;
        if (elapsed < upTime)
        {
            const float t = std::clamp(elapsed / upTime, 0.0f, 1.0f);
            pos = start + forceDir * MyTween::Tween(static_cast<T>(upTweenXZ), 0, upDist, t);
            h = MyTween::Tween(static_cast<T>(upTween), 0, height, t);
        }
        else if (fallTime > 0)
        {
            const float t = std::clamp((elapsed - upTime) / fallTime, 0.0f, 1.0f);
            pos = start + forceDir * MyTween::Tween(static_cast<T>(downTweenXZ), upDist, upDist + downDist, t);
            h = MyTween::Tween(static_cast<T>(downTween), height, 0, t);
        }
        transform().SetPosition({pos.x, h, pos.y});
        co_await NextFrame();
    }
}

Routine Soldier::DoForce(Vector3 forceDir, float force, float duringTime, std::function<bool()> canRun)
{
    const Vector3 impulse = forceDir * force;
    const Vector3 start = transform().position();
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    if (body)
    {
        body->isKinematic = false;
        body->AddForce(impulse, ForceMode::Impulse);
        body->constraints = RigidbodyConstraints::FreezeRotation;
    }
    isForcing = true;
    // The frames' steps summed, not a difference of the absolute clock, whose float rounding grows with it.
    double pushed = 0;
    bool first = true;
    while ((first || pushed <= duringTime) && (!canRun || canRun()))
    {
        first = false;
        co_await NextFrame();
        pushed += Time::deltaTime();
    }
    const Vector3 moved = transform().position() - start;
    if (body)
    {
        body->AddForce(impulse * -1.0f, ForceMode::Impulse);
        body->isKinematic = true;
    }
    if (CharacterController* controller = cc.Get())
        controller->Move(moved);
    AjustGo();
    isForcing = false;
}
} // namespace zev
