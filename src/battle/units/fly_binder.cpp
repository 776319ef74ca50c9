/*
 * Turns a flying effect into a trigger that hit volumes can notice, and decides after a hit
 * whether it flies on. The layer comes from the shooter's camp, so SetOwner must run before the
 * effect can meet the right targets.
 */
#include "battle/units/fly_binder.h"

#include "battle/units/soldier.h"
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/type_registry.h"

namespace zev
{
FlyBinder& FlyBinder::Decorate(GameObject& flyFx)
{
    // A second call returns here and leaves the body and collider as they are.
    if (auto* existing = flyFx.GetComponent<FlyBinder>())
        return *existing;
    auto* body = flyFx.GetComponent<Rigidbody>();
    if (!body)
        body = &flyFx.AddComponent<Rigidbody>();
    body->SetKinematic(true);
    if (auto* collider = flyFx.GetComponent<Collider>())
    {
        collider->SetEnabled(true);
        collider->isTrigger = true;
    }
    return DecorateBehaviour::Decorate<FlyBinder>(flyFx);
}

void FlyBinder::SetOwner(Soldier& shooter)
{
    owner = Handle<Soldier>(shooter);
    gameObject().SetLayer(LayerManager::GetWeaponLayer(static_cast<int32_t>(shooter.camp)));
}

void FlyBinder::SetEnabled(bool value)
{
    enable = value;
    if (!value)
        gameObject().SetActive(false);
}

void FlyBinder::OnHit(Soldier&)
{
    if (skill)
        return;
    const Soldier* shooter = owner.Get();
    // With its shooter dead or gone, a normal projectile stops at this hit even if that shooter
    // could shoot through.
    if (Soldier::Alive(shooter) && shooter->IsFlyPenetratable())
        return;
    SetEnabled(false);
}

void FlyBinder::OnDisable()
{
    enable = false;
}

ZEV_REGISTER_TYPE(FlyBinder);
} // namespace zev
