/*
 * Shows what a skill will reach before it strikes. Create picks a hint by scope type, and the area
 * hints size their marker and tester in the constructor, so the skill's box, effect name and
 * collider must be set before that. HintScope then lays marker and tester on the same pivot and
 * lights the units the tester touches; the aim hints light their targets directly instead.
 * StopHint takes the markers out of view, and Recycle hands those still held back to StageAssets.
 */
#include "battle/skills/scope_hint.h"

#include "battle/skills/soldier_skill.h"
#include "battle/stage/stage_assets.h"
#include "battle/units/battle_field.h"
#include "core/math/param_box_data.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
namespace
{
using LocalUtils::Utils;
using LocalUtils::AdditionalMath::Circle2D;
using LocalUtils::AdditionalMath::ParamBoxData;
using LocalUtils::AdditionalMath::RangeBox2D;
using LocalUtils::AdditionalMath::Rectangle2D;
using LocalUtils::AdditionalMath::Sector2D;

constexpr const char* AimMarker = "sh_aim";
constexpr const char* CircleMarker = "sh_yuan";
constexpr const char* HalfCircleMarker = "sh_banyuan";
constexpr const char* QuarterMarker = "sh_sanxing90";
constexpr const char* LineMarker = "sh_zhixian";
constexpr const char* RectMarker = "sh_juxing";
constexpr float FlySweepSec = 2.5f;

GameObject* Make(const std::string& name, bool active)
{
    return StageAssets::Create(name, active);
}

// Battlefield y is world z, so a camp whose forward has a negative y looks towards -z and its
// marker needs a half turn.
Quaternion CampTurn(CampType camp)
{
    return BattleField::GetForward(camp).y < 0 ? Quaternion::Euler(0, 180, 0) : Quaternion::identity();
}

// Dropping the height can shorten the vector, hence the normalizing: a facing tilted up or down
// still yields a direction of length 1.
Vector2 Ground(Vector3 v)
{
    return Vector2{v.x, v.z}.normalized();
}
} // namespace

// The hint keeps a pointer to owner, so the skill must outlive it. The result can be null, which
// callers have to check before the first HintScope.
std::unique_ptr<ScopeHint> ScopeHint::Create(SoldierSkill& owner)
{
    switch (owner.sData->scopeType)
    {
    case SkillData::SCOPE_ALL:
        return std::make_unique<HintAimAll>(owner, false);
    case SkillData::SCOPE_STATIC_COLLIDER_BOX:
        return std::make_unique<HintArea>(owner, HintArea::Kind::StaticColliderBox);
    case SkillData::SCOPE_MELEE_WEAPON_BOX:
        return std::make_unique<HintWeaponBox>(owner);
    case SkillData::SCOPE_PARAM_BOX_LOCAL:
    case SkillData::SCOPE_PARAM_BOX_WORLD:
        return std::make_unique<HintArea>(owner, HintArea::Kind::ParamBox);
    case SkillData::SCOPE_FLY_COLLIDER_BOX:
        return std::make_unique<HintArea>(owner, HintArea::Kind::FlyColliderBox);
    case SkillData::SCOPE_SINGLE:
    case SkillData::SCOPE_FLY_SINGLE_TRACE:
        return std::make_unique<HintOne>(owner);
    // Friend targeting is looked at only for scopes without a case above; a buff skill with
    // SCOPE_SINGLE still gets the single-target hint.
    default:
        if (owner.sData->TargetFriend())
            return std::make_unique<HintAimAll>(owner, true);
        owner.LogError("skill setting is wrong. it's neither dam & debuff skill, nor enbuffs.");
        return nullptr;
    }
}

void ScopeHint::StopHint()
{
    Utils::SetActive(groundScope, false);
}

void ScopeHint::Recycle()
{
    Give(groundScope);
}

// Bodies count as circles, so a unit whose centre lies outside the area is lit once its edge
// reaches in. The tester's pivot must be set beforehand, as the Lay methods do.
void ScopeHint::HighlightAllEffectedEnemy(const RangeBox2D& tester) const
{
    BattleField* level = BattleField::Current();
    if (!level)
        return;
    for (Soldier* enemy : level->GetEnemies(owner->owner->camp))
        if (tester.IsCircleInterBox(enemy->Pos(), enemy->bodyRadius))
            level->SkillHighlight().Enable(enemy, LevelHighlight::Type::Hitable);
}

Handle<GameObject> ScopeHint::AimAt(Soldier& unit, Handle<GameObject> marker)
{
    GameObject* m = marker.Get();
    if (!m)
        return marker;
    m->SetActive(true);
    m->transform().SetPosition(Vector3::zero());
    if (Transform* top = unit.Top())
        Utils::MakeRelation(Handle<Transform>(m->transform()), Handle<Transform>(*top), true);
    return marker;
}

// The handle is emptied even if its object is already gone, so a repeated Give through the same
// handle does nothing and cannot recycle the marker twice.
void ScopeHint::Give(Handle<GameObject>& marker)
{
    if (GameObject* m = marker.Get())
        StageAssets::Recycle(*m);
    marker = Handle<GameObject>();
}

// The marker starts inactive because its place is not known yet; the Lay methods position it first
// and then switch it on. If none can be made, groundScope stays empty and the tester still lights
// units.
void ScopeHint::MakeGround(const std::string& name, Vector3 scale)
{
    if (GameObject* m = Make(name, false))
    {
        m->transform().SetLocalScale(scale);
        groundScope = Handle<GameObject>(*m);
    }
}

// The offset is in the unit's own axes. For a unit at x 1, z 5 turned by 180 degrees, an offset of
// (0, 0, 3) becomes (0, 0, -3), so marker and tester both start at x 1, z 2. The rotated height is
// not used, since the marker lies at GROUND_Y.
void ScopeHint::LayOnOwner(RangeBox2D* tester, Vector3 offset)
{
    const Soldier& u = *owner->owner;
    const Quaternion rot = u.transform().rotation();
    const Vector3 o = rot * offset;
    const Vector3 at = u.transform().position();
    if (GameObject* m = groundScope.Get())
    {
        m->transform().SetRotation(rot);
        m->transform().SetPosition({at.x + o.x, GROUND_Y, at.z + o.z});
        m->SetActive(true);
    }
    if (tester)
        tester->SetPivot(u.Pos() + Vector2{o.x, o.z}, Ground(rot * Vector3::forward()));
}

// The y of targetPos becomes world z: an aim point of (3, -8) puts the marker at x 3, z -8.
void ScopeHint::LayAtPoint(RangeBox2D* tester, Vector2 targetPos, Vector2 forward)
{
    if (GameObject* m = groundScope.Get())
    {
        m->transform().SetRotation(CampTurn(owner->owner->camp));
        m->transform().SetPosition({targetPos.x, GROUND_Y, targetPos.y});
        m->SetActive(true);
    }
    if (tester)
        tester->SetPivot(targetPos, forward);
}

// One marker is fetched up front and reused by each HintScope until Recycle gives it back.
HintOne::HintOne(SoldierSkill& owner_) : ScopeHint(owner_)
{
    if (GameObject* m = Make(AimMarker, false))
        bodyAim = Handle<GameObject>(*m);
}

void HintOne::HintScope(Soldier* targetPerson, Vector2)
{
    if (!targetPerson)
        return;
    if (BattleField* level = BattleField::Current())
        level->SkillHighlight().Enable(targetPerson, LevelHighlight::Type::Hitable);
    bodyAim = AimAt(*targetPerson, bodyAim);
}

void HintOne::StopHint()
{
    ScopeHint::StopHint();
    // Hiding keeps the handle, so the next HintScope can show the same marker again without asking
    // the cache.
    Utils::SetActive(bodyAim, false);
}

void HintOne::Recycle()
{
    ScopeHint::Recycle();
    Give(bodyAim);
}

HintAimAll::HintAimAll(SoldierSkill& owner_, bool enbuff_) : ScopeHint(owner_), enbuff(enbuff_)
{
    bodyAims.reserve(8);
    aimedFriend.reserve(8);
}

// Neither the target nor the aim point matters here, as the units come from the buff targets or
// from the enemy list.
void HintAimAll::HintScope(Soldier*, Vector2)
{
    BattleField* level = BattleField::Current();
    if (!level)
        return;
    bodyAims.clear();
    aimedFriend.clear();
    std::vector<Soldier*> units;
    if (enbuff)
    {
        owner->ForeachEnbuffTarget(
            [this](Soldier&, SoldierSkill&, size_t, Soldier& target)
            {
                // A unit can be reported more than once, for instance by several buffs; without
                // this check it would get one aim marker per report.
                if (std::find(aimedFriend.begin(), aimedFriend.end(), &target) == aimedFriend.end())
                    aimedFriend.push_back(&target);
            },
            false);
        units = aimedFriend;
    }
    else
        units = level->GetEnemies(owner->owner->camp);
    for (Soldier* unit : units)
    {
        level->SkillHighlight().Enable(unit, LevelHighlight::Type::Hitable);
        // Created active, unlike the marker of HintOne, because it goes straight onto a unit and
        // StopHint gives it back rather than hiding it.
        if (GameObject* m = Make(AimMarker, true))
            bodyAims.push_back(AimAt(*unit, Handle<GameObject>(*m)));
    }
}

void HintAimAll::StopHint()
{
    ScopeHint::StopHint();
    for (Handle<GameObject>& m : bodyAims)
        Give(m);
    bodyAims.clear();
}

void HintAimAll::Recycle()
{
    StopHint();
    ScopeHint::Recycle();
}

HintArea::HintArea(SoldierSkill& owner_, Kind kind_) : ScopeHint(owner_), kind(kind_)
{
    switch (kind)
    {
    case Kind::ParamBox:
        BuildParamBox();
        break;
    case Kind::FlyColliderBox:
        BuildFlyColliderBox();
        break;
    case Kind::StaticColliderBox:
        BuildStaticColliderBox();
        break;
    }
}

// When the scope is not a parameter box, the box is absent or its shape is unsupported, tester
// stays null and HintScope later does nothing.
void HintArea::BuildParamBox()
{
    const SkillData& d = *owner->sData;
    if (!d.IsParamBox())
    {
        owner->LogError("HintParamBox can only support ParamBox type  rather than " + std::to_string(d.scopeType));
        return;
    }
    const ParamBoxData* box = d.paramBoxData.get();
    if (!box)
        return;
    // Parameters left out of the data read as 0 instead of running past the end of the list.
    const auto p = [box](size_t i) { return i < box->param.Count() ? box->param[i] : 0.0f; };
    const auto circle = [this](const char* marker, float r, float angle, bool full)
    {
        // The quarter marker is scaled by the radius, the other two by the diameter. A radius of 5
        // gives a scale of 5 for the quarter, but 10 for the full and half circle.
        MakeGround(marker,
                   full ? Vector3{2 * r, 1, 2 * r} : (angle == 90 ? Vector3{r, 1, r} : Vector3{2 * r, 1, 2 * r}));
        if (full)
            tester = std::make_unique<Circle2D>(r);
        else
            tester = std::make_unique<Sector2D>(angle, 0.0f, r);
    };
    switch (box->type)
    {
    case ParamBoxData::TYPE_CIRCLE:
        circle(CircleMarker, p(0), 360, true);
        break;
    case ParamBoxData::TYPE_SECTOR:
    {
        // A sector holds its angle first and its radius third, whereas the semicircle and quarter
        // types below have a fixed angle and hold the radius first. Only 90 and 180 degrees have a
        // marker.
        const float angle = p(0);
        if (angle == 90)
            circle(QuarterMarker, p(2), 90, false);
        else if (angle == 180)
            circle(HalfCircleMarker, p(2), 180, false);
        else
        {
            // std::to_string prints a float with six decimals, so whole angles go through int32_t
            // to log "120" rather than "120.000000".
            std::string text = std::to_string(angle);
            if (angle == static_cast<float>(static_cast<int32_t>(angle)))
                text = std::to_string(static_cast<int32_t>(angle));
            owner->LogError("Unsupported degree " + text + " for hint");
        }
        break;
    }
    case ParamBoxData::TYPE_AABB:
    case ParamBoxData::TYPE_RECT:
    {
        // Length comes first in the data: {6, 2} gives a marker scale of (2, 1, 6) and a rectangle
        // 6 long and 2 wide.
        const float width = p(1);
        const float length = p(0);
        MakeGround(d.scopeType == SkillData::SCOPE_PARAM_BOX_LOCAL ? LineMarker : RectMarker, {width, 1, length});
        tester = std::make_unique<Rectangle2D>(length, width);
        break;
    }
    case ParamBoxData::TYPE_SEMICIRCLE:
        circle(HalfCircleMarker, p(0), 180, false);
        break;
    case ParamBoxData::TYPE_SECTOR90:
        circle(QuarterMarker, p(0), 90, false);
        break;
    default:
        break;
    }
}

void HintArea::BuildFlyColliderBox()
{
    const SkillData& d = *owner->sData;
    const float length = d.AvgFlySpeed() * FlySweepSec;
    float width = 0;
    // The projectile's effect is borrowed only to measure its collider, so it is made inactive and
    // recycled at once. A missing effect or an unsupported collider leaves the width at 0, and the
    // marker and tester are still built with that width.
    if (GameObject* fx = Make(owner->flyFxFullName, false))
    {
        if (const auto* sphere = fx->GetComponent<SphereCollider>())
            width = 2 * sphere->radius;
        else if (const auto* box = fx->GetComponent<BoxCollider>())
            width = box->size.get().x;
        else if (const auto* other = fx->GetComponent<Collider>())
            owner->LogError("collider type " + other->TypeName() + " is not supported");
        StageAssets::Recycle(*fx);
    }
    MakeGround(LineMarker, {width, 1, length});
    tester = std::make_unique<Rectangle2D>(length, width);
}

void HintArea::BuildStaticColliderBox()
{
    const ISkillCollider* sc = owner->skillCollider.Get();
    if (!sc)
        return;
    const GameObject& obj = sc->gameObject();
    if (const auto* sphere = obj.GetComponent<SphereCollider>())
    {
        // The centre is kept in the collider's own axes and turned with the unit when HintScope
        // lays the area out.
        colliderCenter = sphere->center;
        MakeGround(CircleMarker, {2 * sphere->radius, 1, 2 * sphere->radius});
        tester = std::make_unique<Circle2D>(sphere->radius);
    }
    else if (const auto* box = obj.GetComponent<BoxCollider>())
    {
        colliderCenter = box->center;
        MakeGround(owner->isSCGlobal ? RectMarker : LineMarker, {box->size.get().x, 1, box->size.get().z});
        tester = std::make_unique<Rectangle2D>(box->size.get().z, box->size.get().x);
    }
    else if (const auto* capsule = obj.GetComponent<CapsuleCollider>())
    {
        colliderCenter = capsule->center;
        MakeGround(CircleMarker, {2 * capsule->radius, 1, 2 * capsule->radius});
        tester = std::make_unique<Circle2D>(capsule->radius);
    }
    else if (const auto* other = obj.GetComponent<Collider>())
        owner->LogError("collider type " + other->TypeName() + " is not supported");
}

void HintArea::HintScope(Soldier*, Vector2 targetPos)
{
    // Covers each builder that gave up early: without a tester nothing is placed and nothing is
    // lit.
    if (!tester)
        return;
    const SkillData& d = *owner->sData;
    const Soldier& u = *owner->owner;
    switch (kind)
    {
    case Kind::ParamBox:
        // A local box normally starts at the unit and follows its facing; one that locks its
        // position is laid at the aim point like a world box.
        if (d.scopeType == SkillData::SCOPE_PARAM_BOX_WORLD || d.LockPosition())
            LayAtPoint(tester.get(), targetPos, BattleField::GetForward(u.camp));
        else
            LayOnOwner(tester.get(), Vector3::zero());
        break;
    case Kind::FlyColliderBox:
        LayOnOwner(tester.get(), Vector3::zero());
        break;
    case Kind::StaticColliderBox:
        // A global collider lies at the aim point and its centre offset is not applied; a carried
        // one is shifted by that offset from its unit.
        if (owner->isSCGlobal)
            LayAtPoint(tester.get(), targetPos, u.ForwardDir());
        else
            LayOnOwner(tester.get(), {colliderCenter.x, GROUND_Y, colliderCenter.z});
        break;
    }
    HighlightAllEffectedEnemy(*tester);
}
} // namespace zev
