#pragma once

#include "core/math/range_box_2d.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <memory>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class Soldier;
class SoldierSkill;

/// What a main skill will strike while it prepares: a ground marker of its area, the units it will hit (or buff)
/// lit, aim markers over single targets. One kind per skill area; markers come from the object cache. Main
/// thread only.
class ScopeHint
{
public:
    static constexpr float GROUND_Y = 0.1f;

    explicit ScopeHint(SoldierSkill& owner_) : owner(&owner_) {}
    virtual ~ScopeHint() = default;
    ScopeHint(const ScopeHint&) = delete;
    ScopeHint& operator=(const ScopeHint&) = delete;

    /// The hint of the skill's scope type; none (logged) for a skill that neither damages nor buffs.
    [[nodiscard]] static std::unique_ptr<ScopeHint> Create(SoldierSkill& owner);

    virtual void HintScope(Soldier* targetPerson, Vector2 targetPos) = 0;
    virtual void StopHint();
    virtual void Recycle();

    /// Lights every enemy (holy beasts aside) whose body touches the tester.
    void HighlightAllEffectedEnemy(const LocalUtils::AdditionalMath::RangeBox2D& tester) const;

    SoldierSkill* owner;
    Handle<GameObject> groundScope;

protected:
    /// An active marker of the template attached to the unit's head.
    [[nodiscard]] static Handle<GameObject> AimAt(Soldier& unit, Handle<GameObject> marker);
    static void Give(Handle<GameObject>& marker);
    /// A ground marker of the template with the scale; none when the cache cannot make it.
    void MakeGround(const std::string& name, Vector3 scale);
    /// Marker and tester laid from the owner along its facing, with the ground offset turned with it.
    void LayOnOwner(LocalUtils::AdditionalMath::RangeBox2D* tester, Vector3 offset);
    /// Marker at the aim point turned by the camp, tester at the point facing forward.
    void LayAtPoint(LocalUtils::AdditionalMath::RangeBox2D* tester, Vector2 targetPos, Vector2 forward);
};

class HintOne final : public ScopeHint
{
public:
    explicit HintOne(SoldierSkill& owner_);
    void HintScope(Soldier* targetPerson, Vector2 targetPos) override;
    void StopHint() override;
    void Recycle() override;

    Handle<GameObject> bodyAim;
};

/// Aim markers over every enemy (HintAllEnemy) or over every unit the skill would buff (HintEnbuff).
class HintAimAll final : public ScopeHint
{
public:
    HintAimAll(SoldierSkill& owner_, bool enbuff_);
    void HintScope(Soldier* targetPerson, Vector2 targetPos) override;
    void StopHint() override;
    void Recycle() override;

    bool enbuff;
    std::vector<Handle<GameObject>> bodyAims;
    std::vector<Soldier*> aimedFriend;
};

class HintWeaponBox final : public ScopeHint
{
public:
    using ScopeHint::ScopeHint;
    void HintScope(Soldier*, Vector2) override {}
};

/// A ground marker and its tester: the parameter box, the projectile's sweep or the static collider.
class HintArea final : public ScopeHint
{
public:
    enum class Kind
    {
        ParamBox,
        FlyColliderBox,
        StaticColliderBox,
    };
    HintArea(SoldierSkill& owner_, Kind kind_);
    void HintScope(Soldier* targetPerson, Vector2 targetPos) override;

    Kind kind;
    std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> tester;
    Vector3 colliderCenter;

private:
    void BuildParamBox();
    void BuildFlyColliderBox();
    void BuildStaticColliderBox();
};
} // namespace zev
