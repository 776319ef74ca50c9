/*
 * Gives a unit a separate trigger volume and turns what enters it into hits or crowd moves.
 * Building makes a child object on the camp's secondary body layer with a kinematic body, then
 * adds a box or capsule. On contact, a weapon, skill collider or projectile is traced to its
 * living owner, checked against the rounds already counted, and passed on through the unit's
 * counters and hooks. A friend's body instead may report the unit to the level as crowded. The
 * round records last until the listener is disabled.
 */
#include "battle/units/hit_listener.h"

#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/fly_binder.h"
#include "battle/units/i_skill.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_hooks.h"
#include "core/debuger.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <utility>

namespace zev
{
const bool UnitHitHooks::resetWithEngine = ResetWithEngine<UnitHitHooks>("UnitHitHooks");
const bool UnitSkillHooks::resetWithEngine = ResetWithEngine<UnitSkillHooks>("UnitSkillHooks");
const bool UnitLifeHooks::resetWithEngine = ResetWithEngine<UnitLifeHooks>("UnitLifeHooks");

namespace
{
// The unit counts the hit; the attacker becomes the one it takes revenge on, in the damage pipeline.
void StruckByAttack(Soldier& unit, Soldier& attacker)
{
    ++unit.hitsByAttack;
    UnitHitHooks::byAttack(unit, attacker);
}

// The unit counts the hit and remembers the skill; the runtime skill takes it.
void StruckBySkill(Soldier& unit, const Ref<ISkill>& skill)
{
    // The skill and the count are stored before the hook runs, so whatever it calls already sees
    // this hit.
    unit.lastHitSkill = skill;
    ++unit.hitsBySkill;
    UnitHitHooks::bySkill(unit, skill);
}
} // namespace

HitListener& HitListener::MakeOn(Soldier& soldier, float mass)
{
    GameObject& obj = soldier.gameObject().world().CreateObject(ObjectName);
    // As a child of the soldier, the volume follows the unit without being moved by code here.
    LocalUtils::Utils::MakeDirectRelation(Handle<Transform>(obj.transform()), Handle<Transform>(soldier.transform()));
    obj.SetLayer(LayerManager::GetSBodyLayer(static_cast<int32_t>(soldier.camp)));
    auto& body = obj.AddComponent<Rigidbody>();
    body.mass = mass;
    body.drag = 0;
    body.angularDrag = 0;
    body.useGravity = false;
    // Kinematic keeps forces and contacts from pushing the volume off its unit, while triggers
    // still fire.
    body.SetKinematic(true);
    HitListener& listener = Decorate<HitListener>(obj);
    listener.soldier = Handle<Soldier>(soldier);
    return listener;
}

HitListener& HitListener::DecorateWithBoxCollider(Soldier& soldier, float mass, Vector3 center, Vector3 size)
{
    HitListener& listener = MakeOn(soldier, mass);
    SetBoxCollider(listener.gameObject(), center, size);
    return listener;
}

HitListener& HitListener::DecorateWithCapsuleCollider(Soldier& soldier, float mass, float height, float bodyRadius)
{
    HitListener& listener = MakeOn(soldier, mass);
    SetCapsuleCollider(listener.gameObject(), height, bodyRadius);
    return listener;
}

void HitListener::SetBoxCollider(GameObject& obj, Vector3 center, Vector3 size)
{
    // An existing box is reshaped, so calling this again does not leave two volumes on one object.
    auto* box = obj.GetComponent<BoxCollider>();
    if (!box)
        box = &obj.AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = true;
}

void HitListener::SetCapsuleCollider(GameObject& obj, float height, float bodyRadius)
{
    auto* capsule = obj.GetComponent<CapsuleCollider>();
    if (!capsule)
        capsule = &obj.AddComponent<CapsuleCollider>();
    // The capsule is centred at half the height but made 1.2 times as tall, so it sticks out
    // equally at both ends. A height of 2 gives a capsule of 2.4 around y = 1, from -0.2 to 2.2.
    capsule->center = {0, height * 0.5f, 0};
    capsule->height = height * 1.2f;
    capsule->radius = bodyRadius;
    capsule->isTrigger = true;
}

void HitListener::IgnoreUnheardLayers()
{
    // A listener reacts to the other camp's weapons and to its own camp's bodies. The secondary body layers hold the
    // listeners' trigger volumes alone, and besides the trigger pass only the controllers' moves read these pairs,
    // which pass over triggers.
    const int32_t body = LayerManager::Body();
    const int32_t body1 = LayerManager::Body1();
    const int32_t sBody = LayerManager::SBody();
    const int32_t sBody1 = LayerManager::SBody1();
    // Of the layers named here, SBody keeps its contacts with Body and Weapon1, and SBody1 with
    // Body1 and Weapon.
    for (const auto& [a, b] : {std::pair{sBody, sBody}, std::pair{sBody1, sBody1}, std::pair{sBody, sBody1},
                              std::pair{sBody, body1}, std::pair{sBody1, body},
                              std::pair{sBody, LayerManager::Weapon()}, std::pair{sBody1, LayerManager::Weapon1()}})
        Physics::IgnoreLayerCollision(a, b);
}

// Keeps the highest round counted for each attacker and accepts only a later one. With 3 stored,
// rounds 2 and 3 are refused, while 4 passes and is stored. An attacker not yet listed passes with
// any round. A call that passes has already used up the round, so it must come after the other
// conditions.
bool HitListener::FirstInRound(std::unordered_map<int32_t, int32_t>& rounds, int32_t attackerId, int32_t round)
{
    const auto it = rounds.find(attackerId);
    if (it != rounds.end() && it->second >= round)
        return false;
    rounds[attackerId] = round;
    return true;
}

void HitListener::OnTriggerEnter(Collider& other)
{
    Soldier* self = soldier.Get();
    if (!self)
        return;
    GameObject& otherObj = other.gameObject();
    const int32_t otherLayer = otherObj.layer();
    const int32_t ownLayer = gameObject().layer();
    // Every path in this branch returns, so a weapon is never taken for a friend's body further
    // down.
    if (LayerManager::WeaponHitBody(otherLayer, ownLayer))
    {
        if (auto* weapon = otherObj.GetComponent<WeaponBinder>())
        {
            // An owner that is not a Soldier becomes null here and is dropped by the Alive test
            // along with the dead.
            auto* owner = dynamic_cast<Soldier*>(weapon->Owner());
            if (!Soldier::Alive(owner))
                return;
            const Ref<ISkill>& skill = weapon->skill();
            if (!skill)
            {
                // Weapon blows and projectiles share lastHitRound: after an arrow of round 5, a
                // blow in the same attacker's round 5 does not count.
                if (FirstInRound(lastHitRound, owner->SoldierID(), owner->Round()))
                    StruckByAttack(*self, *owner);
            }
            else if (!skill->HasWeaponFrameTest() ||
                     FirstInRound(lastSkillHitRound, owner->SoldierID(), owner->Round()))
                StruckBySkill(*self, skill);
            return;
        }
        if (auto* box = otherObj.GetComponent<ISkillCollider>())
        {
            const Ref<ISkill> skill = box->skill();
            auto* owner = skill ? dynamic_cast<Soldier*>(skill->GetOwner()) : nullptr;
            // Skill rounds have their own map, so one attacker can land a normal blow and a skill
            // hit in the same round. The living test comes first, so a dead owner uses up no
            // round.
            if (Soldier::Alive(owner) && FirstInRound(lastSkillHitRound, owner->SoldierID(), owner->Round()))
                StruckBySkill(*self, skill);
            return;
        }
        if (auto* fly = otherObj.GetComponent<FlyBinder>())
        {
            Soldier* owner = fly->Owner();
            // A skill's projectile is also checked against lastHitRound, not the skill map, and by
            // the round it carries, which may be behind its owner's present one.
            if (!Soldier::Alive(owner) || !FirstInRound(lastHitRound, owner->SoldierID(), fly->round))
                return;
            // Held: the hit may end the skill or the projectile.
            const Ref<ISkill> skill = fly->skill;
            const Handle<FlyBinder> projectile(*fly);
            if (skill)
            {
                StruckBySkill(*self, skill);
                // A skill that does no damage of its own lets the projectile count as a normal
                // attack too, from the same single round.
                if (!skill->HasDamage())
                    StruckByAttack(*self, *owner);
            }
            else
                StruckByAttack(*self, *owner);
            if (FlyBinder* live = projectile.Get())
                live->OnHit(*self);
            return;
        }
        // Reached by an object on an enemy weapon layer that has none of the three known
        // components.
        Debuger::Log("collide with an unknown object: " + otherObj.name, LogLevel::Error);
        return;
    }
    // The volume sits on the secondary body layer, which never meets a friend's body: friends are told by the
    // unit's own body layer, so that jams reach the level.
    if (!LayerManager::FriendCollideFriend(otherLayer, self->gameObject().layer()) || &otherObj == &gameObject() ||
        &otherObj == &self->gameObject())
        return;
    BattleField* level = BattleField::Current();
    // Crowding is reported for the red camp alone, unless the level is PVP-like, where both camps
    // take part.
    if (!level || (self->camp != CampType::Red && !level->IsPVPLikeBattleLevel()))
        return;
    // A unit that is neither advancing nor heading for a defence point has no path to be jammed
    // on.
    if (self->moveState != Soldier::MoveState::Forward && self->moveState != Soldier::MoveState::DefenceAt)
        return;
    auto* friendUnit = otherObj.GetComponent<Soldier>();
    if (!Soldier::Alive(friendUnit) || friendUnit->moveState == Soldier::MoveState::NotInMove)
        return;
    // Touching volumes are not enough: the ground distance must be below both radii plus the
    // offset. Squares are compared to spare a root. Units 3 and 4 apart on the two axes give 25,
    // so a reach of exactly 5 does not count as crowded.
    const float reach = self->bodyRadius + friendUnit->bodyRadius + Soldier::IN_RANGE_OFFSET;
    const Vector2 d = self->Pos() - friendUnit->Pos();
    if (d.x * d.x + d.y * d.y < reach * reach)
        level->AddCrowdMove(*self);
}

void HitListener::OnDisable()
{
    // Kept records would refuse attackers whose rounds start low again: with 7 stored, their
    // rounds up to 7 would all be lost.
    lastHitRound.clear();
    lastSkillHitRound.clear();
}

void HitListener::OnDestroy()
{
    // Dropping the unit first makes any later trigger call return at its first test.
    soldier = nullptr;
    if (auto* body = gameObject().GetComponent<Rigidbody>())
        LocalUtils::Utils::Free(ObjectHandle(*body));
    if (auto* c = gameObject().GetComponent<Collider>())
        LocalUtils::Utils::Free(ObjectHandle(*c));
    DecorateBehaviour::OnDestroy();
}

ZEV_REGISTER_TYPE(HitListener);
} // namespace zev
