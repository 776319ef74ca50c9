/*
 * Hangs weapon models under a pivot and puts a binder on each. Both Decorate overloads get a new
 * model from Equip, which looks the weapon up in a table; the overload that takes a definition
 * also records the holding unit and settles the collider. Afterwards OnOff switches that collider,
 * and destroying the binder takes the weapon with it.
 */
#include "battle/stage/weapon_binder.h"

#include "battle/stage/stage_assets.h"
#include "battle/stage/stage_unit.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/battle_units.h"

#include <string>

namespace zev
{
using LocalUtils::Utils;

WeaponBinder* WeaponBinder::Decorate(GameObject& pivot, std::string_view weaponFullName, int32_t camp)
{
    // Looks at pivot itself, not below it, so a binder on a weapon already hanging there does not
    // count and another weapon is equipped.
    if (auto* binder = pivot.GetComponent<WeaponBinder>())
    {
        LogWarning(pivot.name + " already has a WeaponBinder");
        return binder;
    }
    GameObject* weapon = Equip(pivot, weaponFullName, camp);
    return weapon ? &DecorateBehaviour::Decorate<WeaponBinder>(*weapon) : nullptr;
}

WeaponBinder* WeaponBinder::Decorate(GameObject& pivot, const WeaponData& weapon, int32_t camp, bool withCollider)
{
    WeaponBinder* binder = pivot.GetComponentInChildren<WeaponBinder>(false);
    if (!binder)
    {
        GameObject* model = Equip(pivot, weapon.weaponName.str(), camp);
        if (!model)
            return nullptr;
        binder = &DecorateBehaviour::Decorate<WeaponBinder>(*model);
    }
    // Runs for a reused binder too, so owner and collider follow the latest call.
    binder->owner =
        Handle<Component>(StageUnit::ComponentOf(Utils::FindInParents<StageUnit>(Handle<GameObject>(pivot))));
    binder->ApplyCollider(withCollider);
    return binder;
}

GameObject* WeaponBinder::Equip(GameObject& pivot, std::string_view weaponFullName, int32_t camp)
{
    const Text key{std::string(weaponFullName)};
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("equip_mod"));
    // A missing table yields empty names and so ends in the same logged null as an unknown weapon.
    const Text modFullName = table ? table->Get(key, Text("modFullName")) : Text();
    const Text matFullName = table ? table->Get(key, Text("matFullName")) : Text();
    GameObject* weapon = !modFullName.IsNullOrEmpty() ? StageAssets::Create(modFullName.str(), true, nullptr) : nullptr;
    if (!weapon)
    {
        LogError("WeaponBinder: no model for the weapon " + key.str() + " on " + pivot.name);
        return nullptr;
    }
    Transform& t = weapon->transform();
    // Set before the weapon hangs under pivot; MakeParent keeps these values as the local pose, so
    // the weapon turns with the hand.
    t.SetPosition(Vector3::zero());
    t.SetRotation(Quaternion::Euler(0, -90, 90));
    Utils::SetLayer(Handle<GameObject>(*weapon), LayerManager::GetWeaponLayer(camp));
    if (!matFullName.IsNullOrEmpty())
        StageAssets::DecorateSharedMaterial(*weapon, matFullName.str());
    Utils::MakeParent(Handle<GameObject>(*weapon), Handle<GameObject>(pivot), true);
    return weapon;
}

void WeaponBinder::ApplyCollider(bool withCollider)
{
    GameObject& weapon = gameObject();
    if (withCollider)
    {
        Rigidbody* body = rigidbody();
        if (!body)
            body = &weapon.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->useGravity = false;
        if (auto* box = weapon.GetComponent<BoxCollider>())
            box->isTrigger = true;
        // Nothing can be hit until OnOff(true). No collider is added here: a weapon without one
        // gets just the body.
        if (Collider* hit = collider())
            hit->SetEnabled(false);
        return;
    }
    if (Rigidbody* body = rigidbody())
        weapon.world().Destroy(*body);
    if (Collider* hit = collider())
        weapon.world().Destroy(*hit);
}

void WeaponBinder::OnOff(bool on)
{
    // Null once ApplyCollider(false) has removed the collider; the call then does nothing.
    Collider* hit = collider();
    if (hit && hit->enabled() != on)
        hit->SetEnabled(on);
}

StageUnit* WeaponBinder::Owner() const
{
    return StageUnit::Of(owner);
}

void WeaponBinder::OnDestroy()
{
    GameObject& weapon = gameObject();
    if (!weapon.IsPendingDestroy()) // the binder alone goes: its weapon goes with it
    {
        // Detached first, so the hand stops listing the weapon as a child before it is freed. When
        // the whole object is already being destroyed, this branch is skipped and the weapon is
        // not freed a second time.
        weapon.transform().SetParent(nullptr);
        Utils::Free(ObjectHandle(weapon));
    }
    owner = nullptr;
    DecorateBehaviour::OnDestroy();
}

ZEV_REGISTER_TYPE(WeaponBinder);
} // namespace zev
