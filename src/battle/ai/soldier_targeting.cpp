// Perception of a battle unit: whom to go for, who is within reach, what blocks the way.

#include "battle/ai/soldier_steer.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "core/math/range_box_2d.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <cmath>
#include <limits>
#include <typeinfo>

namespace zev
{
namespace
{
BattleField* Level()
{
    return BattleField::Current();
}

float TargetSign(float v)
{
    return v >= 0 ? 1.0f : -1.0f;
}

/// The enemies of camp as BattleField::GetEnemies lists them, last first, without making the list, until visit
/// returns true.
template <class Visit> void ForEachEnemyLastFirst(const BattleField& level, CampType camp, Visit&& visit)
{
    const std::vector<Handle<Soldier>>& opposing = level.GetUs(BattleField::GetEnemyCamp(camp));
    const bool hiddenStayOut = level.SpecId() == 5;
    for (auto it = opposing.rbegin(); it != opposing.rend(); ++it)
    {
        Soldier* s = it->Get();
        if (!s || s->IsTherion())
            continue;
        if (hiddenStayOut && !s->gameObject().activeSelf())
            continue;
        if (visit(s))
            return;
    }
}

/// As ForEachEnemyLastFirst, but only the enemies the camp's index finds within radius of center (and those it
/// cannot place): the same enemies in the same order wherever visit rules out whoever stands farther.
template <class Visit>
void ForEachEnemyNearLastFirst(BattleField& level, CampType camp, Vector2 center, float radius, Visit&& visit)
{
    const CampType enemyCamp = BattleField::GetEnemyCamp(camp);
    CrowdIndex& crowd = level.CrowdOf(enemyCamp);
    const std::vector<Handle<Soldier>>& opposing = level.GetUs(enemyCamp);
    const bool hiddenStayOut = level.SpecId() == 5;
    for (const int32_t slot : crowd.Near(center, radius))
    {
        Soldier* s =
            static_cast<std::size_t>(slot) < opposing.size() ? opposing[static_cast<std::size_t>(slot)].Get() : nullptr;
        if (!s || s->IsTherion())
            continue;
        if (hiddenStayOut && !s->gameObject().activeSelf())
            continue;
        if (visit(s))
            return;
    }
}

enum class Reach
{
    In,
    Out,
    Unknown, // not a round range box: the full test decides
};

/// The test of a round range box placed on the target, as Circle2D works it out, without placing it.
Reach InCircleReach(const Soldier& target, Vector2 center, float radius)
{
    const auto* box = target.inRangeBox.get();
    if (!box || typeid(*box) != typeid(LocalUtils::AdditionalMath::Circle2D))
        return Reach::Unknown;
    const auto& circle = static_cast<const LocalUtils::AdditionalMath::Circle2D&>(*box);
    const float reach = circle.radius + radius;
    return (center - target.Pos()).sqrMagnitude() < reach * reach ? Reach::In : Reach::Out;
}
} // namespace

SoldierSteer& Soldier::Steer()
{
    if (!steer)
        steer = std::make_shared<SoldierSteer>(*this);
    return *steer;
}

void Soldier::Move()
{
    const Vector2 d = vel * Time::deltaTime();
    if (CharacterController* controller = cc.Get())
        controller->Move({d.x, 0, d.y});
}

Vector2 Soldier::SmoothedHead()
{
    return Steer().SmoothedHead();
}

bool Soldier::CanLock(const Soldier* target)
{
    return Alive(target) && buffs::CanBeLocked(*target);
}

Soldier* Soldier::SearchEnemy()
{
    BattleField* level = Level();
    if (!level)
        return nullptr;
    if (level->GameMode() == LevelMode::PVE_DEF)
        if (Soldier* guard = level->GuardBoss())
        {
            guard->lockCnt = 0;
            if (camp == CampType::Black && WarriorData::IsSpecialAttacker(flag) && Alive(guard))
                return guard;
        }
    const Vector2 fwd = BattleField::GetForward(camp);
    const bool meleeBoss = IsBoss() && !isLongRange;
    // The generals' mean x only pulls a melee boss aside; the reads that make it change nothing.
    float avgX = 0;
    if (meleeBoss && camp == CampType::Red && level->IsPVELikeBattleLevel())
    {
        float sum = 0;
        int32_t cnt = 0;
        const std::vector<Handle<Soldier>>& us = level->GetUs(camp);
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (Soldier* s = it->Get(); Alive(s) && s->IsWujiang())
            {
                sum += s->Pos().x;
                ++cnt;
            }
        if (cnt > 0)
            avgX = sum / static_cast<float>(cnt);
    }
    const float offset = startOffsetZ * 100;
    float best = std::numeric_limits<float>::max();
    Soldier* answer = nullptr;
    // Each enemy's score is worked out from its place before the calls that may rule it out (life, the hide buff):
    // an enemy that cannot beat the best so far, locked or not, needs neither.
    const auto consider = [&](Soldier* e)
    {
        const Vector2 d = e->Pos() - Pos();
        const float dot = Vector2::Dot(d, fwd);
        if (!(dot < visionRange))
            return false;
        float s = d.sqrMagnitude() * TargetSign(dot);
        if (s <= 0)
            s *= 0.5f;
        else if (meleeBoss && !e->IsBoss())
        {
            const float side = avgX * Pos().x < 0 ? -20.0f : (avgX * Pos().x > 0 ? 20.0f : 0.0f);
            s += (side + static_cast<float>(e->lockCnt)) * 15;
        }
        else if (e->isLongRange)
            s += 100;
        else
            s += static_cast<float>(e->lockCnt) * 10;
        const float lockable = std::fabs(s + offset);
        const float hidden = std::fabs((s + 1e10f) + offset);
        if (!(lockable < best) && !(hidden < best))
            return false;
        if (!Alive(e) || e->IsTherion())
            return false;
        s = buffs::CanBeLocked(*e) ? lockable : hidden;
        if (s < best)
        {
            best = s;
            answer = e;
        }
        return false;
    };
    // With no offset and no side pull, an enemy scores at least its squared distance ahead and half of it behind,
    // and its hidden score stays near 1e10 while that distance is below 1e9: the camp's packed places rule out
    // whoever cannot beat the best so far before the enemy itself is read, in the scan's own order.
    const CampType enemyCamp = BattleField::GetEnemyCamp(camp);
    const std::vector<Vector2>& places = level->CrowdOf(enemyCamp).Places();
    const std::vector<Handle<Soldier>>& opposing = level->GetUs(enemyCamp);
    if (offset == 0 && !meleeBoss && places.size() == opposing.size())
    {
        const Vector2 at = Pos();
        const bool hiddenStayOut = level->SpecId() == 5;
        for (std::size_t i = opposing.size(); i-- > 0;)
        {
            const Vector2 d = places[i] - at;
            const float dot = Vector2::Dot(d, fwd);
            if (!(dot < visionRange))
                continue;
            const float q = d.sqrMagnitude();
            if (best < 1e9f && q < 1e9f && !((dot >= 0 ? q : q * 0.5f) < best))
                continue;
            Soldier* s = opposing[i].Get();
            if (!s || s->IsTherion())
                continue;
            if (hiddenStayOut && !s->gameObject().activeSelf())
                continue;
            consider(s);
        }
        return answer;
    }
    ForEachEnemyLastFirst(*level, camp, consider);
    return answer;
}

Soldier* Soldier::InRangeEnemy()
{
    BattleField* level = Level();
    if (!level)
        return nullptr;
    Soldier* answer = nullptr;
    const float reach = level->CrowdOf(BattleField::GetEnemyCamp(camp)).RoundReach() + std::fabs(atkRange);
    ForEachEnemyNearLastFirst(*level, camp, Pos(), reach,
                              [&](Soldier* e)
                              {
                                  // A unit without its steering yet gets it from the full test, as before.
                                  if (InCircleReach(*e, Pos(), atkRange) == Reach::Out && e->steer)
                                      return false;
                                  if (CanLock(e) && IsInAtkRange(*e))
                                      answer = e;
                                  return answer != nullptr;
                              });
    return answer;
}

bool Soldier::IsInAtkRange(Soldier& target)
{
    if (!target.inRangeBox)
        return false;
    // A round range box ignores the heading and keeps nothing from its placing that another test reads.
    if (const Reach reach = InCircleReach(target, Pos(), atkRange); reach != Reach::Unknown)
    {
        (void)target.Steer();
        return reach == Reach::In;
    }
    target.inRangeBox->SetPivot(target.Pos(), target.SmoothedHead());
    return target.inRangeBox->IsCircleInterBox(Pos(), atkRange);
}

bool Soldier::SurelyOutOfAtkRange(const Soldier& target) const
{
    return !target.inRangeBox || (target.steer && InCircleReach(target, Pos(), atkRange) == Reach::Out);
}

bool Soldier::CanRevenge(const Soldier* enemy) const
{
    if (!Alive(enemy) || enemy->soldierId != attackerId || !CanLock(enemy))
        return false;
    return Vector2::Dot(enemy->Pos() - Pos(), BattleField::GetForward(camp)) < visionRange;
}

bool Soldier::HasBrotherBetween(const Soldier& target) const
{
    const Vector2 d = target.Pos() - Pos();
    const float len = d.magnitude();
    // A target on the unit's own spot has no way between them to block.
    if (len <= 0)
        return false;
    return IsObstacled(d / len, len - (target.bodyRadius + 0.2f));
}

bool Soldier::IsObstacled(Vector2 dir, float dist) const
{
    if (!(dist > 0))
        return false;
    const Vector3 p = transform().position();
    return Physics::CapsuleCastHitsAny(p, p + Vector3::up() * (2 * midHeight), bodyRadius + 0.1f, {dir.x, 0, dir.y},
                                       dist, 1 << gameObject().layer(), wayBlockers);
}

bool Soldier::Linecast(Vector2 start, Vector2 end, Vector2& hitPoint, Vector2& hitCenter) const
{
    RaycastHit hit;
    if (Physics::Linecast({start.x, midHeight, start.y}, {end.x, midHeight, end.y}, hit))
    {
        hitPoint = {hit.point.x, hit.point.z};
        const Vector3 c = hit.transform()->position();
        hitCenter = {c.x, c.z};
        return true;
    }
    hitPoint = {};
    hitCenter = {};
    return false;
}

Vector2 Soldier::GetTurnDirOf(Vector2 t, bool& isRight) const
{
    if (IsWujiang())
    {
        const Vector2 r{t.y, -t.x};
        int32_t right = 0;
        int32_t left = 0;
        if (const BattleField* level = Level())
            for (const Handle<Soldier>& h : level->GetUs(camp))
                if (const Soldier* s = h.Get())
                {
                    const float side = Vector2::Dot(s->Pos() - Pos(), r);
                    right += side > 0 ? 1 : 0;
                    left += side < 0 ? 1 : 0;
                }
        isRight = !(left < right);
        return isRight ? r : r * -1.0f;
    }
    const Vector2 fwd = BattleField::GetForward(camp);
    const Vector2 r{fwd.y, -fwd.x};
    isRight = Vector2::Dot(Pos(), r) >= 0;
    return isRight ? r : r * -1.0f;
}

Vector2 Soldier::TrackTurnDirOf(Vector2 t, bool right)
{
    return right ? Vector2{t.y, -t.x} : Vector2{-t.y, t.x};
}

void Soldier::AjustGo()
{
    const Vector3 p3 = transform().position();
    const Vector2 p{p3.x, p3.z};
    const Vector2 head = SmoothedHead();
    if ((Pos() - p).sqrMagnitude() > 0.01f && head.sqrMagnitude() >= 0.001f)
        transform().SetRotation(Quaternion::LookRotation({head.x, 0, head.y}));
    MoveTo(p);
}

Vector2 Soldier::AjustMove()
{
    const Vector3 p3 = transform().position();
    const Vector2 p{p3.x, p3.z};
    const Vector2 d = Pos() - p;
    const float dt = Time::deltaTime();
    isMoveSlow = d.sqrMagnitude() < dt * dt * vel.sqrMagnitude() * 0.0625f;
    MoveTo(p);
    const Vector2 head = SmoothedHead();
    if (head.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::LookRotation({head.x, 0, head.y}));
    return d;
}

void Soldier::GetPlayerPosition(Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange) const
{
    lastMelee = headMelee = headRange = nullptr;
    const BattleField* level = Level();
    if (!level)
        return;
    const std::vector<Handle<Soldier>>& us = level->GetUs(camp);
    for (auto it = us.rbegin(); it != us.rend(); ++it)
    {
        Soldier* s = it->Get();
        if (!s || !WarriorData::IsBoss(s->flag))
            continue;
        if (!s->isLongRange)
        {
            if (!lastMelee || s->Pos().y < lastMelee->Pos().y)
                lastMelee = s;
            if (!headMelee || s->Pos().y > headMelee->Pos().y)
                headMelee = s;
        }
        else if (!s->IsMidRange() && (!headRange || s->Pos().y > headRange->Pos().y))
            headRange = s;
    }
}

void Soldier::Seek(Soldier& target)
{
    Post(RoutineId_Soldier::Move, {Variant(static_cast<int32_t>(MoveState::Seek)), Variant(Handle<Soldier>(target))});
}

void Soldier::Taunt(float radius)
{
    BattleField* level = Level();
    if (!level)
        return;
    // Gathered first: a seek may start a state that changes who the index finds.
    std::vector<Soldier*> near;
    ForEachEnemyNearLastFirst(*level, camp, Pos(), radius,
                              [&](Soldier* e)
                              {
                                  if (Vector2::Distance(e->Pos(), Pos()) < radius)
                                      near.push_back(e);
                                  return false;
                              });
    for (Soldier* e : near)
        e->Seek(*this);
}
} // namespace zev
