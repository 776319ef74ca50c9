// Perception of a battle unit: whom to go for, who is within reach, what blocks the way.

#include "battle/ai/soldier_targeting.h"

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

#include <bit>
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

/// A camp this small is read faster whole, from its packed places, than through its cells.
constexpr std::size_t WholeCampScan = 96;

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

/// As ForEachEnemyLastFirst, but only the enemies look finds through the camp's index (a first-match look of it,
/// handed the visit of one slot): the same enemies in the same order wherever visit rules out whoever the look
/// leaves out, which it does without reading them.
template <class Look, class Visit> void ForEachEnemyFoundLastFirst(BattleField& level, CampType camp, Look&& look, Visit&& visit)
{
    const CampType enemyCamp = BattleField::GetEnemyCamp(camp);
    CrowdIndex& crowd = level.CrowdOf(enemyCamp);
    const std::vector<Handle<Soldier>>& opposing = level.GetUs(enemyCamp);
    const bool hiddenStayOut = level.SpecId() == 5;
    // Slot by slot: a search mostly ends at one of the first, and the units past it are never gathered. No visit
    // moves a unit or asks the index again.
    auto one = [&](int32_t slot)
    {
        Soldier* s =
            static_cast<std::size_t>(slot) < opposing.size() ? opposing[static_cast<std::size_t>(slot)].Get() : nullptr;
        if (!s || s->IsTherion())
            return false;
        if (hiddenStayOut && !s->gameObject().activeSelf())
            return false;
        return static_cast<bool>(visit(s));
    };
    look(crowd, one);
}

/// The enemies within radius of center (and those the index cannot place).
template <class Visit>
void ForEachEnemyNearLastFirst(BattleField& level, CampType camp, Vector2 center, float radius, Visit&& visit)
{
    ForEachEnemyFoundLastFirst(
        level, camp, [&](CrowdIndex& crowd, auto& one) { (void)crowd.FirstNearWithin(center, radius, one); }, visit);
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

SoldierSteer& ai::Steer(Soldier& unit)
{
    if (!unit.steer)
        unit.steer = std::make_shared<SoldierSteer>(unit);
    return *unit.steer;
}

void ai::Move(Soldier& unit)
{
    const Vector2 d = unit.vel * Time::deltaTime();
    if (CharacterController* controller = unit.cc.Get())
        controller->Move({d.x, 0, d.y});
}

Vector2 ai::SmoothedHead(Soldier& unit)
{
    return Steer(unit).SmoothedHead();
}

bool ai::CanLock(const Soldier* target)
{
    return Soldier::Alive(target) && buffs::CanBeLocked(*target);
}

Soldier* ai::SearchEnemy(Soldier& unit)
{
    BattleField* level = Level();
    if (!level)
        return nullptr;
    if (level->GameMode() == LevelMode::PVE_DEF)
        if (Soldier* guard = level->GuardBoss())
        {
            guard->lockCnt = 0;
            if (unit.camp == CampType::Black && WarriorData::IsSpecialAttacker(unit.flag) && Soldier::Alive(guard))
                return guard;
        }
    const Vector2 fwd = BattleField::GetForward(unit.camp);
    const bool meleeBoss = unit.IsBoss() && !unit.isLongRange;
    // The generals' mean x only pulls a melee boss aside; the reads that make it change nothing.
    float avgX = 0;
    if (meleeBoss && unit.camp == CampType::Red && level->IsPVELikeBattleLevel())
    {
        float sum = 0;
        int32_t cnt = 0;
        const std::vector<Handle<Soldier>>& us = level->GetUs(unit.camp);
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (Soldier* s = it->Get(); Soldier::Alive(s) && s->IsWujiang())
            {
                sum += s->Pos().x;
                ++cnt;
            }
        if (cnt > 0)
            avgX = sum / static_cast<float>(cnt);
    }
    const float offset = unit.startOffsetZ * 100;
    float best = std::numeric_limits<float>::max();
    Soldier* answer = nullptr;
    // Each enemy's score is worked out from its place before the calls that may rule it out (life, the hide buff):
    // an enemy that cannot beat the best so far, locked or not, needs neither.
    const auto consider = [&](Soldier* e)
    {
        const Vector2 d = e->Pos() - unit.Pos();
        const float dot = Vector2::Dot(d, fwd);
        if (!(dot < unit.visionRange))
            return false;
        float s = d.sqrMagnitude() * TargetSign(dot);
        if (s <= 0)
            s *= 0.5f;
        else if (meleeBoss && !e->IsBoss())
        {
            const float side = avgX * unit.Pos().x < 0 ? -20.0f : (avgX * unit.Pos().x > 0 ? 20.0f : 0.0f);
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
        if (!Soldier::Alive(e) || e->IsTherion())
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
    const CampType enemyCamp = BattleField::GetEnemyCamp(unit.camp);
    CrowdIndex& crowd = level->CrowdOf(enemyCamp);
    const std::vector<Vector2>& places = crowd.Places();
    const std::vector<Handle<Soldier>>& opposing = level->GetUs(enemyCamp);
    if (offset == 0 && !meleeBoss && places.size() == opposing.size())
    {
        const Vector2 at = unit.Pos();
        // Mostly an idle unit with nobody in sight: the index's rows say so before any place is read.
        if (crowd.NoneInSight(at, fwd, unit.visionRange))
            return nullptr;
        const bool hiddenStayOut = level->SpecId() == 5;
        const auto visit = [&](std::size_t i)
        {
            const Vector2 d = places[i] - at;
            const float dot = Vector2::Dot(d, fwd);
            if (!(dot < unit.visionRange))
                return;
            const float q = d.sqrMagnitude();
            if (best < 1e9f && q < 1e9f && !((dot >= 0 ? q : q * 0.5f) < best))
                return;
            Soldier* s = opposing[i].Get();
            if (!s || s->IsTherion())
                return;
            if (hiddenStayOut && !s->gameObject().activeSelf())
                return;
            consider(s);
        };
        if (opposing.size() <= WholeCampScan)
        {
            for (std::size_t i = opposing.size(); i-- > 0;)
                visit(i);
            return answer;
        }
        // The nearest first: whoever stands beyond a square of half side r scores above r * r / 2, so once the best
        // found within it scores below that, the enemies answered (in the scan's order) hold the scan's answer. Most
        // searches end in the first square; one finding nobody in sight ends as soon as the index says so.
        static std::vector<int32_t> slots; // its room kept: idle units search every frame
        float radius = 2 * CrowdIndex::CellSize;
        for (;;)
        {
            const bool whole = crowd.NearInSight(at, radius, fwd, unit.visionRange, slots);
            best = std::numeric_limits<float>::max();
            answer = nullptr;
            for (const int32_t slot : slots)
                if (static_cast<std::size_t>(slot) < opposing.size())
                    visit(static_cast<std::size_t>(slot));
            if (whole || best < 0.49f * radius * radius)
                return answer;
            // A best found but too far for the square: one square that holds its bound ends the search.
            radius = best < 1e9f ? std::sqrt(best / 0.45f) : radius * 4;
        }
    }
    ForEachEnemyLastFirst(*level, unit.camp, consider);
    return answer;
}

Soldier* ai::InRangeEnemy(Soldier& unit)
{
    BattleField* level = Level();
    if (!level)
        return nullptr;
    Soldier* answer = nullptr;
    // The index leaves out, from its packed places and boxes, the enemies whose round box is surely out of reach.
    ForEachEnemyFoundLastFirst(
        *level, unit.camp,
        [&](CrowdIndex& crowd, auto& one) { (void)crowd.FirstInReach(unit.Pos(), unit.atkRange, one); },
        [&](Soldier* e)
        {
            // A unit without its steering yet gets it from the full test, as before.
            if (InCircleReach(*e, unit.Pos(), unit.atkRange) == Reach::Out && e->steer)
                return false;
            if (CanLock(e) && IsInAtkRange(unit, *e))
                answer = e;
            return answer != nullptr;
        });
    return answer;
}

bool ai::IsInAtkRange(Soldier& unit, Soldier& target)
{
    if (!target.inRangeBox)
        return false;
    // A round range box ignores the heading and keeps nothing from its placing that another test reads.
    if (const Reach reach = InCircleReach(target, unit.Pos(), unit.atkRange); reach != Reach::Unknown)
    {
        (void)Steer(target);
        return reach == Reach::In;
    }
    target.inRangeBox->SetPivot(target.Pos(), SmoothedHead(target));
    return target.inRangeBox->IsCircleInterBox(unit.Pos(), unit.atkRange);
}

bool ai::SurelyOutOfAtkRange(const Soldier& unit, const Soldier& target)
{
    return !target.inRangeBox || (target.steer && InCircleReach(target, unit.Pos(), unit.atkRange) == Reach::Out);
}

bool ai::CanRevenge(const Soldier& unit, const Soldier* enemy)
{
    if (!Soldier::Alive(enemy) || enemy->soldierId != unit.attackerId || !CanLock(enemy))
        return false;
    return Vector2::Dot(enemy->Pos() - unit.Pos(), BattleField::GetForward(unit.camp)) < unit.visionRange;
}

bool ai::HasBrotherBetween(const Soldier& unit, const Soldier& target)
{
    const Vector2 d = target.Pos() - unit.Pos();
    const float len = d.magnitude();
    // A target on the unit's own spot has no way between them to block.
    if (len <= 0)
        return false;
    return IsObstacled(unit, d / len, len - (target.bodyRadius + 0.2f));
}

bool ai::IsObstacled(const Soldier& unit, Vector2 dir, float dist)
{
    if (!(dist > 0))
        return false;
    const Vector3 p = unit.transform().position();
    return Physics::CapsuleCastHitsAny(p, p + Vector3::up() * (2 * unit.midHeight), unit.bodyRadius + 0.1f,
                                       {dir.x, 0, dir.y}, dist, 1 << unit.gameObject().layer(), unit.wayBlockers,
                                       QueryTriggerInteraction::Ignore);
}

namespace
{
std::array<uint32_t, 5> SizesOf(const CharacterController& c)
{
    const Vector3 center = c.center;
    return {std::bit_cast<uint32_t>(center.x), std::bit_cast<uint32_t>(center.y), std::bit_cast<uint32_t>(center.z),
            std::bit_cast<uint32_t>(c.height.get()), std::bit_cast<uint32_t>(c.radius.get())};
}

// The reach first: most kept casts that differ differ in it.
bool SameCast(const ai::KeptCasts::Cast& a, const ai::KeptCasts::Cast& b)
{
    return a[7] == b[7] && a == b;
}

/// The controller that stopped the kept cast as it stood then: solid, on its layer, its world pose and sizes the same.
bool StillStops(const ai::KeptCasts::Hit& hit)
{
    // Only controllers are kept.
    const auto* c = static_cast<const CharacterController*>(hit.by.Get());
    if (!c || !c->isActiveAndEnabled() || c->IsDestroyed() || c->isTrigger ||
        c->transform().WorldStamp() != hit.stamp || c->gameObject().layer() != hit.layer)
        return false;
    return SizesOf(*c) == hit.sizes;
}
} // namespace

bool ai::IsObstacled(const Soldier& unit, Vector2 dir, float dist, KeptCasts& kept)
{
    if (!(dist > 0))
        return false;
    const Vector3 p = unit.transform().position();
    const float height = 2 * unit.midHeight;
    const float radius = unit.bodyRadius + 0.1f;
    const int32_t layer = unit.gameObject().layer();
    const KeptCasts::Cast cast{std::bit_cast<uint32_t>(p.x),    std::bit_cast<uint32_t>(p.y),
                               std::bit_cast<uint32_t>(p.z),    std::bit_cast<uint32_t>(height),
                               std::bit_cast<uint32_t>(radius), std::bit_cast<uint32_t>(dir.x),
                               std::bit_cast<uint32_t>(dir.y),  std::bit_cast<uint32_t>(dist),
                               static_cast<uint32_t>(layer)};
    for (const KeptCasts::Hit& hit : kept.hits)
        if (SameCast(hit.cast, cast) && StillStops(hit))
            return true;
    if (!Physics::CapsuleCastHitsAny(p, p + Vector3::up() * height, radius, {dir.x, 0, dir.y}, dist, 1 << layer,
                                     unit.wayBlockers, QueryTriggerInteraction::Ignore))
        return false;
    // A hit leaves what stopped it first among the blockers.
    const Collider* c = unit.wayBlockers[0].Get();
    if (c && typeid(*c) == typeid(CharacterController))
    {
        const auto& cc = static_cast<const CharacterController&>(*c);
        kept.hits[kept.next++ % kept.hits.size()] = {cast, unit.wayBlockers[0], cc.transform().WorldStamp(),
                                                     SizesOf(cc), cc.gameObject().layer()};
    }
    return true;
}

bool ai::HasBrotherBetween(const Soldier& unit, const Soldier& target, KeptCasts& kept)
{
    const Vector2 d = target.Pos() - unit.Pos();
    const float len = d.magnitude();
    if (len <= 0)
        return false;
    return IsObstacled(unit, d / len, len - (target.bodyRadius + 0.2f), kept);
}

bool ai::Linecast(const Soldier& unit, Vector2 start, Vector2 end, Vector2& hitPoint, Vector2& hitCenter)
{
    RaycastHit hit;
    if (Physics::Linecast({start.x, unit.midHeight, start.y}, {end.x, unit.midHeight, end.y}, hit))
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

Vector2 ai::GetTurnDirOf(const Soldier& unit, Vector2 t, bool& isRight)
{
    if (unit.IsWujiang())
    {
        const Vector2 r{t.y, -t.x};
        int32_t right = 0;
        int32_t left = 0;
        if (const BattleField* level = Level())
            for (const Handle<Soldier>& h : level->GetUs(unit.camp))
                if (const Soldier* s = h.Get())
                {
                    const float side = Vector2::Dot(s->Pos() - unit.Pos(), r);
                    right += side > 0 ? 1 : 0;
                    left += side < 0 ? 1 : 0;
                }
        isRight = !(left < right);
        return isRight ? r : r * -1.0f;
    }
    const Vector2 fwd = BattleField::GetForward(unit.camp);
    const Vector2 r{fwd.y, -fwd.x};
    isRight = Vector2::Dot(unit.Pos(), r) >= 0;
    return isRight ? r : r * -1.0f;
}

Vector2 ai::TrackTurnDirOf(Vector2 t, bool right)
{
    return right ? Vector2{t.y, -t.x} : Vector2{-t.y, t.x};
}

void ai::AjustGo(Soldier& unit)
{
    const Vector3 p3 = unit.transform().position();
    const Vector2 p{p3.x, p3.z};
    const Vector2 head = SmoothedHead(unit);
    if ((unit.Pos() - p).sqrMagnitude() > 0.01f && head.sqrMagnitude() >= 0.001f)
        unit.transform().SetRotation(Quaternion::LookRotation({head.x, 0, head.y}));
    unit.MoveTo(p);
}

Vector2 ai::AjustMove(Soldier& unit)
{
    const Vector3 p3 = unit.transform().position();
    const Vector2 p{p3.x, p3.z};
    const Vector2 d = unit.Pos() - p;
    const float dt = Time::deltaTime();
    unit.isMoveSlow = d.sqrMagnitude() < dt * dt * unit.vel.sqrMagnitude() * 0.0625f;
    unit.MoveTo(p);
    SoldierSteer& steer = Steer(unit);
    const Vector2 head = steer.SmoothedHead();
    if (head.sqrMagnitude() > 0)
        steer.TurnTo(head);
    return d;
}

void ai::GetPlayerPosition(const Soldier& unit, Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange)
{
    lastMelee = headMelee = headRange = nullptr;
    const BattleField* level = Level();
    if (!level)
        return;
    const std::vector<Handle<Soldier>>& us = level->GetUs(unit.camp);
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

void ai::Seek(Soldier& unit, Soldier& target)
{
    unit.Post(RoutineId_Soldier::Move,
              {Variant(static_cast<int32_t>(Soldier::MoveState::Seek)), Variant(Handle<Soldier>(target))});
}

void ai::Taunt(Soldier& unit, float radius)
{
    BattleField* level = Level();
    if (!level)
        return;
    // Gathered first: a seek may start a state that changes who the index finds.
    std::vector<Soldier*> near;
    ForEachEnemyNearLastFirst(*level, unit.camp, unit.Pos(), radius,
                              [&](Soldier* e)
                              {
                                  if (Vector2::Distance(e->Pos(), unit.Pos()) < radius)
                                      near.push_back(e);
                                  return false;
                              });
    for (Soldier* e : near)
        Seek(*e, unit);
}
} // namespace zev
