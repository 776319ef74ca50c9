/*
 * Turns the requests made for a unit during a frame into one force, a velocity and a move. Calls
 * such as Seek, AvoidWall or CatchUp set a bit in state and store their argument; Update weighs
 * them in a fixed order of priority, moves the unit and clears the bits, so a request has to be
 * made before Update and renewed for every frame. The heading that Update leaves behind aims the
 * wall probes of the next one. TurnTo stands apart and sets the facing only when something it
 * depends on has changed.
 */
#include "battle/ai/soldier_steer.h"

#include "battle/ai/soldier_targeting.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "engine/base/quaternion.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <bit>
#include <cmath>

namespace zev
{
namespace
{
// The exact values, so that the probes do not hang on the math library's sine.
constexpr float Cos45 = 0.70710678f;
constexpr float Sin45 = 0.70710678f;

// A sign of 1 turns to the left, -1 to the right: (0, 1) becomes about (-0.71, 0.71) or (0.71,
// 0.71).
Vector2 Rotate45(Vector2 d, float sign)
{
    const float s = Sin45 * sign;
    return {d.x * Cos45 - d.y * s, d.y * Cos45 + d.x * s};
}

Vector2 ClampMagnitude(Vector2 v, float maxLength)
{
    // Squares are compared, so the root is taken only for a vector that is too long. (3, 4) with a
    // limit of 2 is scaled by 2 / 5 to (1.2, 1.6).
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength && sq > 0)
        return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector2 RoadForward(const Soldier& s)
{
    return s.camp == CampType::Red ? Vector2{0, 1} : Vector2{0, -1};
}
} // namespace

SoldierSteer::SoldierSteer(Soldier& soldier) : entity(&soldier), forward(BattleField::GetForward(soldier.camp)) {}

void SoldierSteer::Seek(Vector2 p)
{
    state |= STATE_SEEK;
    seekPos = p;
}

void SoldierSteer::SeekDir(Vector2 nDir)
{
    // DoSeekDir multiplies the direction by maxSpeed, so it should have length 1.
    state |= STATE_SEEK_DIR;
    seekDir = nDir;
}

void SoldierSteer::Flee(Vector2 p)
{
    state |= STATE_FLEE;
    fleePos = p;
}

void SoldierSteer::AvoidWall(float sx, float tx)
{
    state |= STATE_AVOID_WALL;
    wallLeftX = sx;
    wallRightX = tx;
}

void SoldierSteer::Forward(Vector2 f)
{
    state |= STATE_FORWARD;
    forward = f;
}

void SoldierSteer::KeepLane(float x)
{
    state |= STATE_KEEP_LANE;
    laneX = x;
}

void SoldierSteer::CatchUp(float targetY)
{
    state |= STATE_CATCH_UP;
    catchUpY = targetY;
}

void SoldierSteer::GoAlong(Vector2 dir)
{
    state |= STATE_GO_DIR;
    // Directions add up over the calls of a frame, while the other requests keep the last argument
    // given.
    goDir += dir;
}

bool SoldierSteer::AccumForce(Vector2 newForce, Vector2& accForce, float& accForceLen)
{
    // Vector2::magnitude's arithmetic, in line: every unit adds two forces a frame.
    const float len = std::sqrt(newForce.sqrMagnitude());
    // The budget counts the lengths of the forces, not the length of their sum: (3, 0) and (-3, 0)
    // use up 6 although they cancel out. The force that reaches the limit still bends the
    // direction, and the sum is then set to full length.
    if (len + accForceLen >= MAX_STEER_FORCE)
    {
        accForceLen = MAX_STEER_FORCE;
        accForce = (accForce + newForce).normalized() * MAX_STEER_FORCE;
        return true;
    }
    accForceLen += len;
    accForce += newForce;
    return false;
}

void SoldierSteer::Update(const std::function<Vector2(Vector2)>& afterComputeForce)
{
    force = {};
    float used = 0;
    // The force is worked out only if its bit is set and the budget is not yet spent. True ends
    // the chain of || below, so the order there is the priority: walls first, the plain direction
    // last.
    const auto add = [&](int32_t bit, auto&& make, float weight)
    {
        if ((state & bit) == 0)
            return false;
        return AccumForce(make() * weight, force, used);
    };
    (void)(add(
               STATE_AVOID_WALL, [&] { return DoAvoidWall(wallLeftX, wallRightX); }, WEIGHT_AVOID_WALL) ||
           add(
               STATE_KEEP_LANE, [&] { return DoKeepLane(laneX); }, WEIGHT_KEEP_LANE) ||
           add(
               STATE_FLEE, [&] { return DoFlee(fleePos); }, WEIGHT_FLEE) ||
           add(
               STATE_SEEK, [&] { return DoSeek(seekPos); }, WEIGHT_SEEK) ||
           add(
               STATE_GO_DIR, [&] { return DoGoDir(goDir); }, WEIGHT_GO_DIR) ||
           add(
               STATE_FORWARD, [&] { return forward; }, WEIGHT_FORWARD) ||
           add(
               STATE_SEEK_DIR, [&] { return DoSeekDir(seekDir); }, WEIGHT_SEEK_DIR));
    if (afterComputeForce)
        force = afterComputeForce(force);
    // The force acts as an acceleration over the frame. The clamp keeps the unit at its maxSpeed
    // however strong the force is.
    entity->vel = ClampMagnitude(entity->vel + force * Time::deltaTime(), entity->maxSpeed);
    // Applied after the clamp, so that a unit catching up can go faster than maxSpeed.
    if ((state & STATE_CATCH_UP) != 0)
        FinalCatchUp(catchUpY);
    ai::Move(*entity);
    state = 0;
    // Taken from the velocity as it stands after the move; DoAvoidWall probes along it in the next
    // Update.
    head = entity->vel.normalized();
    smoothHead = headFilter.Filter(head);
    smoothHeadRecalc = true;
    goDir = {};
}

Vector2 SoldierSteer::SmoothedHead()
{
    // The normalizing is put off until someone asks, and done once for each new heading.
    if (smoothHeadRecalc)
    {
        nSmoothHead = smoothHead.normalized();
        smoothHeadRecalc = false;
    }
    return nSmoothHead;
}

void SoldierSteer::SetSmoothedHead(Vector2 value)
{
    head = value;
    smoothHead = value;
    // The past headings are dropped, or they would pull the next smoothed value back towards the
    // old direction.
    headFilter.Clear();
    smoothHeadRecalc = true;
}

Vector2 SoldierSteer::DoSeek(Vector2 targetPos) const
{
    // The wanted velocity less the present one. With a maxSpeed of 3, the target straight ahead
    // and a velocity of (0, 2), the force is (0, 1); at full speed towards the target it is zero.
    return (targetPos - entity->Pos()).normalized() * entity->maxSpeed - entity->vel;
}

Vector2 SoldierSteer::DoFlee(Vector2 targetPos) const
{
    return (entity->Pos() - targetPos).normalized() * entity->maxSpeed - entity->vel;
}

Vector2 SoldierSteer::DoSeekDir(Vector2 dir) const
{
    return dir * entity->maxSpeed - entity->vel;
}

Vector2 SoldierSteer::DoGoDir(Vector2 dir) const
{
    return dir * entity->maxSpeed;
}

Vector2 SoldierSteer::DoKeepLane(float x) const
{
    const Vector2 p = entity->Pos();
    // Close to the lane no force is given, so the unit does not swing from side to side across it.
    if (std::fabs(p.x - x) < LANE_EPS)
        return {};
    // The aim is the lane's x at the y of the next frame. That point is only a short way ahead, so
    // the pull is mostly sideways unless the unit is almost in its lane.
    const Vector2 to{x, p.y + entity->vel.y * Time::deltaTime()};
    return (to - p).normalized() * entity->maxSpeed;
}

Vector2 SoldierSteer::DoAvoidWall(float sx, float tx)
{
    Vector2 impulse;
    const Vector2 p = entity->Pos();
    // One probe reaches out along the heading and two of half the length 45 degrees to each side,
    // so a wall is felt before the unit gets to it.
    DoAvoidWallTest(sx, tx, p + head * AVOID_TEST_LENGTH, impulse);
    DoAvoidWallTest(sx, tx, p + Rotate45(head, -1) * (AVOID_TEST_LENGTH * 0.5f), impulse);
    DoAvoidWallTest(sx, tx, p + Rotate45(head, 1) * (AVOID_TEST_LENGTH * 0.5f), impulse);
    return impulse;
}

void SoldierSteer::DoAvoidWallTest(float sx, float tx, Vector2 testPos, Vector2& accImpulse)
{
    touchLeftWall = testPos.x < sx;
    touchRightWall = !touchLeftWall && testPos.x > tx;
    // The push is as large as the overshoot: with the right wall at 5 and the probe at 5.4 it is
    // -0.4 in x. The overshoots of the three probes add up.
    if (touchLeftWall)
        accImpulse += Vector2{sx - testPos.x, 0};
    else if (touchRightWall)
        accImpulse += Vector2{tx - testPos.x, 0};
}

Vector2 SoldierSteer::DoPursuit(const Soldier& target) const
{
    // The time to reach the target at full speed: 6 away at a maxSpeed of 3 gives 2 seconds, and
    // the aim is where the target will be by then. maxSpeed must not be 0.
    const float ahead = (target.Pos() - entity->Pos()).magnitude() / entity->maxSpeed;
    return DoSeek(target.Pos() + target.vel * ahead);
}

Vector2 SoldierSteer::DoEvade(const Soldier& target) const
{
    const float ahead = (target.Pos() - entity->Pos()).magnitude() / entity->maxSpeed;
    return DoFlee(target.Pos() + target.vel * ahead);
}

Vector2 SoldierSteer::DoArrive(Vector2 targetPos) const
{
    const float d = (targetPos - entity->Pos()).magnitude();
    if (d < CATCH_UP_DIS)
        return {};
    if (d > ARRIVE_RADIUS)
        return DoSeek(targetPos);
    // Inside the radius the wanted speed falls with the distance: at half the radius it is half of
    // maxSpeed. At the edge it equals what DoSeek asks, so there is no jump.
    return (targetPos - entity->Pos()) * (entity->maxSpeed / ARRIVE_RADIUS) - entity->vel;
}

Vector2 SoldierSteer::DoKeepFoward() const
{
    const Vector2 v = entity->vel;
    // Cancels the sideways part and leaves the rest: a velocity of (1, 2) gives (-1, 0).
    return Vector2{0, 1} * Vector2::Dot(v, {0, 1}) - v;
}

Vector2 SoldierSteer::DoSeperate() const
{
    Vector2 sum;
    if (const BattleField* level = BattleField::Current())
        level->Foreach(entity->camp, true, false,
                       [&](Soldier* other)
                       {
                           if (other == entity)
                               return;
                           const Vector2 d = entity->Pos() - other->Pos();
                           const float sq = d.sqrMagnitude();
                           // Two units on the same spot have no direction between them, and the
                           // division below would be by zero.
                           if (sq <= 0)
                               return;
                           // The push has the length 1 / distance: 0.5 from a mate 2 away, 2 from
                           // one at 0.5.
                           Vector2 term = d / sq;
                           if (term.y < 0)
                               term.y = 0;
                           sum += term;
                       });
    return sum;
}

Vector2 SoldierSteer::DoKeepBehind(float targetY, float behindDis) const
{
    const Vector2 a = RoadForward(*entity);
    // How far the line at targetY lies ahead along the unit's own road; negative once the unit has
    // passed it.
    const float g = Vector2::Dot(Vector2{0, targetY} - entity->Pos(), a);
    if (behindDis < g)
        return {};
    return a * -1.0f * (behindDis - g) * entity->maxSpeed * std::max(0.0f, entity->vel.y);
}

void SoldierSteer::FinalCatchUp(float targetY)
{
    const Vector2 a = RoadForward(*entity);
    // Only the part along the road is sped up, so the unit does not drift sideways faster. Within
    // CATCH_UP_DIS of the line its pace stays as it is.
    if (Vector2::Dot(Vector2{0, targetY} - entity->Pos(), a) > CATCH_UP_DIS)
        entity->vel = {entity->vel.x, entity->vel.y * CATCH_UP_SPEED_FACTOR};
}
void SoldierSteer::TurnTo(Vector2 heading)
{
    Transform& t = entity->transform();
    // Under a parent the same turn sets another local rotation once the parent turned: its turn is part of the key.
    const Transform* parent = t.parent();
    const Quaternion above = parent ? parent->rotation() : Quaternion{};
    // Tells a unit without a parent from one whose parent has not turned, since both give the same
    // rotation above.
    const uint32_t under = parent ? 1 : 0;
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // Field by field, in registers: a key built on the stack and compared whole is read back wider than it was
    // written, which stalls every frame of every unit.
    const auto differs = [&](Quaternion q)
    {
        // Each term is 0 when the bits agree, so the whole is 0 only if all eleven values do. Bits
        // are stricter than ==: 0 and -0 differ, which costs no more than one needless turn.
        return (bits(heading.x) ^ turned[0]) | (bits(heading.y) ^ turned[1]) | (under ^ turned[2]) |
               (bits(above.x) ^ turned[3]) | (bits(above.y) ^ turned[4]) | (bits(above.z) ^ turned[5]) |
               (bits(above.w) ^ turned[6]) | (bits(q.x) ^ turned[7]) | (bits(q.y) ^ turned[8]) |
               (bits(q.z) ^ turned[9]) | (bits(q.w) ^ turned[10]);
    };
    // The present local rotation is part of the comparison, so a turn made elsewhere is noticed
    // and the heading is set again.
    if (hasTurned && differs(t.localRotation()) == 0)
        return;
    t.SetRotation(Quaternion::LookRotation({heading.x, 0, heading.y}));
    // Read back after the turn, because this is the value that the next call compares with.
    const Quaternion q = t.localRotation();
    turned = {bits(heading.x), bits(heading.y), under,     bits(above.x), bits(above.y), bits(above.z),
              bits(above.w),   bits(q.x),       bits(q.y), bits(q.z),     bits(q.w)};
    hasTurned = true;
}
} // namespace zev
