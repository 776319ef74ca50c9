/*
 * Decides when one unit's skill may fire and keeps the state behind that decision: charge,
 * one-shot flags, hurt total, cool-down clock and running pieces. Reactive binds the release
 * routine to the owner under doSkillId; a readiness query then combines the trigger's rate, stun
 * and silence, and reach, and ToRelease posts that id. Rates are only read by the queries, while
 * BeginRelease spends the trigger as a release starts. ClearSkillState puts the skill back to
 * idle, and Inactive and Recycle undo what Reactive and Create set up. The battlefield supplies
 * both camps' units and the random numbers, and may be absent, so the code that uses it has a
 * fallback.
 */
#include "battle/skills/soldier_skill.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/skills/camp_bodies.h"
#include "battle/skills/scope_hint.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/battle_field.h"
#include "battle/units/crowd_index.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "core/math/range_box_2d.h"
#include "core/debuger.h"
#include "core/fight_hud_info_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;
using R = RoutineId_Soldier;

BattleField* Level()
{
    return BattleField::Current();
}

/// The unit's main skill, when it has one.
SoldierSkill* MainOf(const Soldier& unit)
{
    return unit.skills ? unit.skills->MainSkill() : nullptr;
}

// Feeds charge from a coroutine on the owner. With startSec 2, perSec 5 and totalCnt 3 it adds 5
// at about 2, 3 and 4 seconds, 15 in all unless the cap cuts it. It ends early once the skill is
// gone or its owner is dead.
Routine IncQiOverTime(std::weak_ptr<SoldierSkill> weak, float startSec, float perSec, int32_t totalCnt)
{
    if (startSec > 0)
        co_await WaitSeconds(startSec);
    for (int32_t i = 0; i < totalCnt; ++i)
    {
        auto skill = weak.lock();
        if (!skill || !Soldier::Alive(skill->owner))
            co_return;
        skill->AddQi(perSec);
        // Dropped before the wait: a strong reference held across the suspension would keep the
        // skill alive for another second.
        skill.reset();
        co_await WaitSeconds(1);
    }
}
} // namespace

// specParams is built from sData, not from the parameter, which has been moved from by then. This
// relies on sData being declared before specParams in the class.
SoldierSkill::SoldierSkill(Soldier& owner_, Ref<SkillData> data, int32_t ithSkill, bool showHint_)
    : sData(std::move(data)), owner(&owner_), specParams(*this, sData->IsMultiStage())
{
    const BattleField* level = Level();
    effectRange = LocalUtils::AdditionalMath::AABB2D(2 * sData->effectDist, level ? level->RoadWidth() : 12.0f);
    mayBeInterrupted = true;
    // The exact value 1 matters: a round trigger with any other value is a special skill, which
    // silence blocks in canNotSkill.
    isNormalAttack = sData->triggerType == SkillData::TRIGGER_ROUND && sData->triggerVal == 1.0f;
    name = sData->name.IsNullOrEmpty() ? std::string() : sData->name.str();
    // Has to run before the animation ids are chosen, since they depend on the action names the
    // presentation row fills in.
    SetResource(name, owner->job);
    doSkillId = R::Skill + ithSkill;
    // -1 marks a missing animation, which Reactive then leaves unbound. Skill 2 gets 22 here and
    // 32 for its preparation; the two ranges stay apart only while ithSkill is below 10.
    aniId = actionFullName.empty() ? -1 : 20 + ithSkill;
    prepareAniId = prepareActionFullName.empty() ? -1 : 30 + ithSkill;
    if (sData->IsParamBox() && sData->paramBoxData)
        directBox = sData->paramBoxData->CreateRangeBox();
    showHint = showHint_;
    weaponChanged = sData->leftWeaponName.IsNullOrEmpty() && sData->rightWeaponName.IsNullOrEmpty();
    const SkillSpecParam& p = specParams.Param();
    toughMaxPercent = p.toughMaxPercent;
    toughIncType = p.toughIncType;
    triggerSituation = specParams.TriggerParam();
}

SoldierSkill::~SoldierSkill() = default;

// Makes the skill inside a shared_ptr because Subscribe, Reactive and BattleBegin take shared or
// weak references to it. Collider and hint come after construction, when the row's names are known
// and the object is complete.
Ref<SoldierSkill> SoldierSkill::Create(Soldier& owner, Ref<SkillData> sData, int32_t ithSkill, bool showHint)
{
    auto skill = std::make_shared<SoldierSkill>(owner, std::move(sData), ithSkill, showHint);
    if (!skill->colliderFullName.empty())
        skill->CreateSkillCollider(skill->colliderFullName);
    if (showHint)
        skill->prepareHint = ScopeHint::Create(*skill);
    return skill;
}

Component* SoldierSkill::GetOwner()
{
    return owner;
}

bool SoldierSkill::IsRed()
{
    return owner->camp == CampType::Red;
}

bool SoldierSkill::IsOwnerAlive()
{
    return Soldier::Alive(owner);
}

void SoldierSkill::IncRound(bool accQi)
{
    life::IncRound(*owner, accQi);
}

bool SoldierSkill::HasDamage()
{
    return sData->damFactor > 0;
}

// Replaces the charge instead of adding to it, and cuts it at the trigger value.
void SoldierSkill::InitQi(float initQi)
{
    rageVal = std::min(initQi, sData->triggerVal);
}

// With a trigger value of 100, a charge of 95 and a gain of 10 ends at 100. A negative amount
// lowers a partial charge but leaves a full one alone, because a full charge returns first.
void SoldierSkill::AddQi(float qi)
{
    if (rageVal >= sData->triggerVal)
        return;
    rageVal += qi;
    if (rageVal > sData->triggerVal)
        rageVal = sData->triggerVal;
}

// Scaling by the attack interval makes the factor a gain per second: factor 4 with 1.5 seconds per
// attack gives 6 a round, so slow and fast attackers charge alike over time.
void SoldierSkill::AccQiByRound()
{
    if (owner->fightData)
        AddQi(owner->fightData->qiRoundFactor * owner->secPerAtk);
}

// Charges by the percentage of original total life lost. With factor 0.5, losing 200 of 1000 gives
// 0.5 * 100 * 0.2 = 10. The guard on totalLife also keeps the division from meeting zero.
void SoldierSkill::AccQiByDmage(float dHp)
{
    if (!owner->fightData || !owner->oriFightData || owner->oriFightData->totalLife <= 0)
        return;
    AddQi(owner->fightData->qiDamFactor * 100 * dHp / static_cast<float>(owner->oriFightData->totalLife));
}

void SoldierSkill::AccQiByEnemyDead()
{
    if (owner->fightData)
        AddQi(owner->fightData->qiKillFactor);
}

// Pools life over the camp rather than averaging unit ratios: 300 of 1000 plus 500 of 1000 gives
// 0.4. Doors and units without fight data are left out. With no battlefield or nothing to count
// the team reads as full, 1.
float SoldierSkill::TeamLifeRatio() const
{
    const BattleField* level = Level();
    if (!level)
        return 1;
    double life = 0;
    double total = 0;
    for (const Handle<Soldier>& h : level->GetUs(owner->camp))
    {
        const Soldier* s = h.Get();
        if (!s || s->IsDoor() || !s->fightData)
            continue;
        life += static_cast<double>(s->fightData->life);
        total += static_cast<double>(s->oriFightData ? s->oriFightData->totalLife : s->fightData->totalLife);
    }
    return total > 0 ? static_cast<float>(life / total) : 1.0f;
}

// Counts whole trigger steps in the damage taken, each step being triggerVal as a fraction of
// original life. With life 1000, triggerVal 0.2 and hurt 450, 0.45 / 0.2 = 2.25 gives 2 steps. A
// life or trigger value of zero or less gives 0.
float SoldierSkill::HurtSteps() const
{
    const int64_t base = owner->oriFightData ? owner->oriFightData->OriLife() : 0;
    if (base <= 0 || sData->triggerVal <= 0)
        return 0;
    return std::floor(hurt / static_cast<float>(base) / sData->triggerVal);
}

// A release with pieces still running reads as 0 whatever the trigger says, so the skill cannot
// become ready again until runningCnt is back to zero.
float SoldierSkill::ReadyRate() const
{
    return runningCnt > 0 ? 0.0f : TriggerRate();
}

// Maps each trigger type to progress towards 1, where 1 means the condition is met. Types without
// a case, the round trigger among them, stay at 0 and so are not made ready by this path.
float SoldierSkill::TriggerRate() const
{
    const float v = sData->triggerVal;
    float a = 0;
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_QI:
        a = v > 0 ? rageVal / v : 1.0f;
        break;
    case SkillData::TRIGGER_TIME:
        // No presentation row leaves the cool-down at 0: ready at once.
        // In double: the clock runs on from battle to battle, and a float difference would round by its base.
        a = cooldownSec > 0 ? static_cast<float>((Time::timeAsDouble() - releaseClock) / cooldownSec) : 1.0f;
        break;
    case SkillData::TRIGGER_BEGIN:
        a = beginTriggered ? 0.0f : 1.0f;
        break;
    case SkillData::TRIGGER_HP_LOW_THAN:
        if (!hpLowThanTriggered && owner->fightData && owner->oriFightData)
        {
            const auto life = static_cast<float>(owner->fightData->life);
            const auto base = static_cast<float>(owner->oriFightData->life);
            // Here v is a percentage. With v 30 and base life 1000 the threshold is 300: at 600
            // life the rate is 0.5, and at 300 or less it reaches 1. Life of zero or less counts
            // as met and avoids the division.
            a = life > 0 ? v * 0.01f * base / life : 1.0f;
        }
        break;
    case SkillData::TRIGGER_ENTER_BATTLEFIELD:
        a = !owner->IsObj() && owner->peaceTime > v ? 1.0f : 0.0f;
        break;
    case SkillData::TRIGGER_HURT:
        a = HurtSteps();
        break;
    case SkillData::TRIGGER_TEAM_FIRST_DEAD:
        // firstDead is 0 while waiting, 1 once the camp's first death was reported and -1 after a
        // release has spent it.
        a = firstDead == 1 ? 1.0f : 0.0f;
        break;
    case SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN:
        if (!teamLowerThanTriggered)
        {
            const float ratio = TeamLifeRatio();
            // Unlike the unit's own life trigger, v is a fraction here: v 0.5 against a team ratio
            // of 0.8 gives 0.625.
            a = ratio > 0 ? v / ratio : 1.0f;
        }
        break;
    default:
        break;
    }
    // Written as a negation so that a NaN rate also ends up as 0.
    if (!(a > 0))
        return 0;
    // The clamp yields exactly 1, which the readiness tests rely on when they compare with ==
    // 1.0f.
    return a > 1 ? 1.0f : a;
}

// A trigger value of 8 with a spread of 2 gives between 6 and 10 seconds. Each call with a spread
// draws from the battle's random sequence, so an extra call would shift the later draws.
float SoldierSkill::NextCooldown() const
{
    float spread = 0;
    if (cooldownRandSec > 0)
        if (BattleField* level = Level())
            spread = level->battleRandom().Range(-cooldownRandSec, cooldownRandSec);
    return sData->triggerVal + spread;
}

// A release posted through ToReleaseFirst can start before its trigger is met, so the life and
// team triggers check their rate again and the one-shot stays unspent if it is below 1. Charge is
// not consumed here; ClearSkillState resets it.
void SoldierSkill::BeginRelease()
{
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_TIME:
        cooldownSec = NextCooldown();
        break;
    case SkillData::TRIGGER_BEGIN:
        beginTriggered = true;
        break;
    case SkillData::TRIGGER_HP_LOW_THAN:
        if (TriggerRate() >= 1)
            hpLowThanTriggered = true;
        break;
    case SkillData::TRIGGER_HURT:
        if (const float a = HurtSteps(); a >= 1)
        {
            // The whole hurt total is cleared, not just the steps used: 2.25 steps set gradeUp to
            // 2 and the remaining 0.25 is lost.
            hurt = 0;
            gradeUp = static_cast<int32_t>(a);
        }
        break;
    case SkillData::TRIGGER_TEAM_FIRST_DEAD:
        if (firstDead == 1)
            firstDead = -1;
        break;
    case SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN:
        if (TriggerRate() >= 1)
            teamLowerThanTriggered = true;
        break;
    default:
        break;
    }
    lastReleaseTime = Time::time();
    // Restarts the cool-down measurement. TriggerRate subtracts this value, so it has to be taken
    // together with the new cooldownSec.
    releaseClock = Time::timeAsDouble();
}

// Stun blocks every skill, while silence leaves the normal attack usable.
bool SoldierSkill::canNotSkill() const
{
    return buffs::IsStunned(*owner) || (!isNormalAttack && buffs::IsSilenced(*owner));
}

bool SoldierSkill::IsReady() const
{
    // Every term is free of side effects, so the cheap ones go first.
    return !routining && ReadyRate() == 1.0f && !canNotSkill() && IsDistReady();
}

namespace
{
/// The box's overlap rule for a bounding square: positive width and height (AABB2D::IsCircleInterBox).
bool Touches(Vector2 lb, Vector2 rt, const std::array<float, 4>& b)
{
    // Squares are ordered left, right, bottom, top. The comparisons are strict, so bodies that
    // only share an edge do not touch: a box ending at 5 and a body from 5 to 6 gives 5 < 5,
    // false. A body of zero radius has no width and does not touch either.
    return std::max(b[0], lb.x) < std::min(b[1], rt.x) && std::max(b[2], lb.y) < std::min(b[3], rt.y);
}

/// Whether any body overlaps the box. A box clear of the bodies' bounds is clear of every body; otherwise the walk
/// stops at the first body it meets.
bool Touches(Vector2 lb, Vector2 rt, const SoldierSkill::Bodies& bodies)
{
    if (!Touches(lb, rt, bodies.bounds))
        return false;
    for (const std::array<float, 4>& b : bodies.squares)
        if (Touches(lb, rt, b))
            return true;
    return false;
}

// Both the indexed reach test and the collected bodies filter through this, which keeps IsReady
// and IsReadyAmong looking at the same units.
bool Counts(const BattleField& level, const Soldier& s)
{
    return !s.IsTherion() && !(level.specId == 5 && !s.gameObject().activeSelf());
}
} // namespace

// Gives a circle for a coarse search, so it may be too large but must not be too small: a unit
// outside it is not examined at all. An unknown shape or a non-finite number yields infinity,
// which rules nobody out.
float SoldierSkill::PlacedReach(const LocalUtils::AdditionalMath::RangeBox2D& box, float body, Vector2& center)
{
    namespace M = LocalUtils::AdditionalMath;
    constexpr float Unbounded = std::numeric_limits<float>::infinity();
    body = std::fabs(body);
    float reach = Unbounded;
    // Each test's own rule: a body lies within the shape widened by its radius (the square ones by its square).
    if (const auto* circle = dynamic_cast<const M::Circle2D*>(&box))
    {
        center = circle->center;
        reach = std::fabs(circle->radius) + body;
    }
    else if (const auto* aabb = dynamic_cast<const M::AABB2D*>(&box))
    {
        center = (aabb->leftBottom + aabb->rightTop) * 0.5f;
        const Vector2 half = (aabb->rightTop - aabb->leftBottom) * 0.5f;
        // Half the diagonal of the box after widening by the body: halves of 2 and 3 with body 1
        // give hypot(3, 4) = 5.
        reach = std::hypot(std::fabs(half.x) + body, std::fabs(half.y) + body);
    }
    else if (const auto* rect = dynamic_cast<const M::Rectangle2D*>(&box))
    {
        // Its axes carry forward's length, which divides the distances it measures.
        center = rect->pivot;
        const float m = rect->forward.magnitude();
        // Width is halved but length is taken whole, because the pivot sits midway across the
        // width and the length runs from it. A zero forward leaves the reach infinite.
        if (m > 0)
            reach = std::hypot(std::fabs(rect->width) / 2 + body, std::fabs(rect->length) + body) / m;
    }
    else if (const auto* sector = dynamic_cast<const M::Sector2D*>(&box))
    {
        // A chord end the border lines give lies within twice the borders' length of the body's radius.
        center = sector->center;
        const float m = std::max({1.0f, 2 * sector->from.magnitude(), 2 * sector->to.magnitude()});
        reach = std::fabs(sector->r2) + body * m;
    }
    if (!std::isfinite(reach) || !std::isfinite(center.x) || !std::isfinite(center.y))
        return Unbounded;
    // A small margin against rounding, so that a body exactly at the limit is still found: 5
    // becomes 5.015.
    return reach * 1.001f + 0.01f;
}

// Skills that do not aim at enemies, or have no effect distance, need no target and pass at once.
// Without a battlefield the others fail.
bool SoldierSkill::IsDistReady() const
{
    if (!sData->TargetEnemy() || sData->effectDist <= 0)
        return true;
    BattleField* level = Level();
    if (!level)
        return false;
    // Moves the skill's one mutable box even though the method is const. The other reach tests do
    // the same, so each must set the pivot itself and not count on an earlier position.
    effectRange.SetPivot(owner->Pos(), {0, 1});
    // Only the enemies the camp's index finds within the box's reach can touch it; the answer is whether any does.
    const CampType enemyCamp = BattleField::GetEnemyCamp(owner->camp);
    const std::vector<Handle<Soldier>>& opposing = level->GetUs(enemyCamp);
    CrowdIndex& crowd = level->CrowdOf(enemyCamp);
    Vector2 center;
    const float reach = PlacedReach(effectRange, crowd.BodyReach(), center);
    // The slots index the opposing camp's unit list, so the list and the index must belong to the
    // same camp. The search is only coarse; the square test below decides.
    for (const int32_t slot : crowd.Near(center, reach))
    {
        const Soldier* s = opposing[static_cast<std::size_t>(slot)].Get();
        if (!s || !Counts(*level, *s))
            continue;
        const Vector2 c = s->Pos();
        const float r = s->bodyRadius;
        if (Touches(effectRange.leftBottom, effectRange.rightTop, {c.x - r, c.x + r, c.y - r, c.y + r}))
            return true;
    }
    return false;
}

// Takes a snapshot of positions, so it holds only until units move. The list is cleared first, and
// stays empty when there is no battlefield.
void SoldierSkill::CollectEnemyBodies(const Soldier& owner, Bodies& bodies)
{
    bodies.clear();
    const BattleField* level = Level();
    if (!level)
        return;
    for (const Handle<Soldier>& h : level->GetUs(BattleField::GetEnemyCamp(owner.camp)))
        if (const Soldier* s = h.Get(); s && Counts(*level, *s))
        {
            const Vector2 c = s->Pos();
            const float r = s->bodyRadius;
            bodies.push_back({c.x - r, c.x + r, c.y - r, c.y + r});
        }
}

// Gives IsReady's answer without searching the crowd again for each skill. The bodies must have
// been collected for a unit of the owner's camp, since nothing here checks whose enemies they are.
bool SoldierSkill::IsReadyAmong(const Bodies& bodies) const
{
    if (routining || ReadyRate() != 1.0f || canNotSkill())
        return false;
    if (!sData->TargetEnemy() || sData->effectDist <= 0)
        return true;
    if (!Level())
        return false;
    effectRange.SetPivot(owner->Pos(), {0, 1});
    return Touches(effectRange.leftBottom, effectRange.rightTop, bodies);
}

// Without an effect distance every unit is in range. Camp and kind are not looked at, so the
// caller chooses suitable units.
bool SoldierSkill::IsInRange(const Soldier& enemy) const
{
    if (sData->effectDist <= 0)
        return true;
    effectRange.SetPivot(owner->Pos(), {0, 1});
    return effectRange.IsCircleInterBox(enemy.Pos(), enemy.bodyRadius);
}

bool SoldierSkill::IsRunning() const
{
    return Soldier::Alive(owner) && runningCnt > 0;
}

bool SoldierSkill::SkillHalted() const
{
    return beInterrupted || !Soldier::Alive(owner);
}

void SoldierSkill::ToRelease()
{
    if (routining)
        return;
    // A release may move units before the next unit's tick reads the bodies.
    CampBodies::Forget();
    owner->Post(doSkillId);
}

void SoldierSkill::ToReleaseFirst()
{
    owner->PostFirst(doSkillId);
}

// True when at least one enemy in range is running its main skill and is immune neither to this
// skill's hit type nor to any of its debuffs. Dead entries met on the way are removed from the
// battlefield's list, so the call is not purely a query.
bool SoldierSkill::MayInterruptEnemyMainSkill() const
{
    BattleField* level = Level();
    if (!level || !level->CheatPrepare(owner->camp) || !canInterruptEnemy)
        return false;
    std::vector<Handle<Soldier>>* list = level->GetMainSkilling(BattleField::GetEnemyCamp(owner->camp));
    if (!list)
        return false;
    const buffs::HitReactionType hitType = specParams.Param().hitType;
    // Walking from the back lets the erase below shift only entries that were already visited.
    for (size_t i = list->size(); i-- > 0;)
    {
        Soldier* s = (*list)[i].Get();
        if (!Soldier::Alive(s))
        {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        SoldierSkill* main = MainOf(*s);
        if (!IsInRange(*s) || !main || !main->IsRunning())
            continue;
        if (s->buff && s->buff->immune().Immune(hitType))
            continue;
        bool immune = false;
        // Debuffs lie flat in groups of 3, or 4 for a multi-stage skill, with the id first. The
        // bound g + step skips an incomplete tail: 7 numbers in groups of 3 give groups at 0 and
        // 3, and the last number is ignored.
        const size_t step = sData->IsMultiStage() ? 4 : 3;
        for (size_t g = 0; g + step <= sData->debuffs.Count() && !immune; g += step)
            immune = s->buff && s->buff->immune().Immune(sData->debuffs[g]);
        if (!immune)
            return true;
    }
    return false;
}

void SoldierSkill::Subscribe(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // Throws if no shared_ptr owns the skill, so this cannot run from the constructor or
    // destructor. An active skill therefore has to be made inactive while a reference still
    // exists.
    const std::shared_ptr<SoldierSkill> self = shared_from_this();
    if (hasDebuffHalo)
    {
        const MsgAction action(self, &SoldierSkill::OnSoldierCreate);
        on ? bus->Subscribe(MsgDef::Notify_SoldierCreate, action)
           : bus->Unsubscribe(MsgDef::Notify_SoldierCreate, action);
    }
    if (sData->triggerType == SkillData::TRIGGER_TEAM_FIRST_DEAD)
    {
        const MsgAction action(self, &SoldierSkill::OnTeamFirstDead);
        on ? bus->Subscribe(MsgDef::Notify_TeamFirstDead, action)
           : bus->Unsubscribe(MsgDef::Notify_TeamFirstDead, action);
    }
}

void SoldierSkill::Reactive()
{
    // Keeps a repeated call from subscribing and binding a second time.
    if (isActive)
        return;
    isActive = true;
    Subscribe(true);
    // The owner's binding holds only a weak reference, so it does not prolong the skill's life. If
    // the id is posted after the skill is gone, an empty routine results.
    const std::weak_ptr<SoldierSkill> weak = weak_from_this();
    owner->Bind(
        doSkillId,
        [weak](int32_t id, CoroutineBehaviour::Param param)
        {
            auto self = weak.lock();
            return self ? DoSkill(std::move(self), id, std::move(param)) : StateRoutine();
        },
        true);
    if (aniId >= 1)
        owner->BindAni(aniId, actionFullName, 0.15f);
    if (prepareAniId >= 1)
        owner->BindAni(prepareAniId, prepareActionFullName, 0.15f);
}

void SoldierSkill::Inactive()
{
    if (!isActive)
        return;
    isActive = false;
    ClearSkillState();
    Subscribe(false);
    owner->UnBind(doSkillId);
}

// Inactive goes first because clearing the state may still halt the collider, which is freed next.
// The handles are emptied afterwards, so a second call finds nothing left to release.
void SoldierSkill::Recycle()
{
    Inactive();
    if (ISkillCollider* collider = skillCollider.Get())
        LocalUtils::Utils::Free(collider->gameObject());
    skillCollider = nullptr;
    if (prepareHint)
        prepareHint->Recycle();
    prepareHint.reset();
}

// Returns the skill to idle after a release or when it is switched off. Any charge held at that
// point is lost.
void SoldierSkill::ClearSkillState()
{
    // Only the unit's main skill is listed on the battlefield as running, so only it takes the
    // unit off that list and announces an interruption.
    if (MainOf(*owner) == this)
    {
        BattleField* level = Level();
        if (level)
            level->RemoveMainSkilling(*owner);
        if (beInterrupted)
        {
            buffs::ShowHud(*owner, static_cast<int32_t>(FightHUDInfoType::Interupted), 0);
            if (level)
                level->events.Emit(UnitVoiced{Handle<Soldier>(*owner), UnitVoiced::Line::Stop});
        }
    }
    if (ISkillCollider* collider = skillCollider.Get())
        if (!collider->IsIndependent())
            collider->Halt();
    routining = false;
    rageVal = 0;
    runningCnt = 0;
    owner->isSkilling = false;
    mayBeInterrupted = true;
    looks::SetRenderQueue(*owner, 2000);
    looks::EnableWeaponCollision(*owner, false);
}

// Restarts the cool-down clock so that time before the battle does not count towards it, and
// starts the timed charge if the definition has one.
void SoldierSkill::BattleBegin()
{
    lastReleaseTime = Time::time();
    releaseClock = Time::timeAsDouble();
    if (ISkillCollider* collider = skillCollider.Get())
        collider->gameObject().SetActive(false);
    if (sData->incQiValEverySec > 0)
        owner->StartCoroutine(
            IncQiOverTime(weak_from_this(), sData->incQiStartSec, sData->incQiValEverySec, sData->incQiTotalCnt));
}

// Extends the skill's debuff halo to an enemy that appears during the battle. Only ability debuffs
// with a negative duration are applied: a group with -1 takes effect, one with 3000 does not.
void SoldierSkill::OnSoldierCreate(const Variant& msg)
{
    Soldier* unit = msg.AsHandle<Soldier>().Get();
    if (!unit || unit->camp == owner->camp || !unit->buff)
        return;
    const size_t step = sData->IsMultiStage() ? 4 : 3;
    for (size_t g = 0; g + step <= sData->debuffs.Count(); g += step)
    {
        const int32_t id = sData->debuffs[g];
        const int32_t ms = sData->debuffs[g + 2];
        if (B::IsAbilityDebuff(id) && ms < 0)
            unit->buff->Enable(id, owner, this, static_cast<float>(sData->debuffs[g + 1]), static_cast<float>(ms));
    }
}

void SoldierSkill::OnTeamFirstDead(const Variant& msg)
{
    int32_t camp = -1;
    camp = msg.AsInt(-1);
    // Camp number 0 means red and any other number the other side. For a red owner, 0 gives true
    // == true and counts as its own; 1 gives false == true and does not.
    const bool own = (camp == 0) == (owner->camp == CampType::Red);
    // Only the waiting state moves on, so a trigger already spent at -1 is not armed again.
    if (own && firstDead == 0)
        firstDead = 1;
}

void SoldierSkill::LogError(const std::string& err) const
{
    Debuger::Log(err + " skillName: " + name + " solider: " + owner->gameObject().name, LogLevel::Error);
}

float SoldierSkill::Dam() const
{
    return owner->fightData ? owner->fightData->atk() * sData->damFactor : 0.0f;
}

// -1 stands for a skill without a trigger parameter; setting an id on such a skill has no effect.
int32_t SoldierSkill::SkillITriggerByBuff() const
{
    const auto& p = specParams.TriggerParam();
    return p ? p->triggerSkillId : -1;
}

void SoldierSkill::SetSkillITriggerByBuff(int32_t id)
{
    if (const auto& p = specParams.TriggerParam())
        p->triggerSkillId = id;
}

// The raw quantity behind the trigger, not its progress: the time trigger yields the current clock
// rather than the time since the last release.
float SoldierSkill::NowValue() const
{
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_QI:
        return rageVal;
    case SkillData::TRIGGER_ROUND:
        return static_cast<float>(owner->round);
    case SkillData::TRIGGER_TIME:
        return Time::time();
    default:
        return 0;
    }
}

bool SoldierSkill::HasPhyDam() const
{
    return sData->damFactor > 0 && owner->oriFightData && owner->oriFightData->IsPhyAtk();
}

// The exact complement of HasPhyDam for a damaging skill, so one with no original fight data
// counts as magical. Without a damage factor both are false.
bool SoldierSkill::HasMagDam() const
{
    return sData->damFactor > 0 && !(owner->oriFightData && owner->oriFightData->IsPhyAtk());
}
} // namespace zev
