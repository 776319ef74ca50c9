#include "battle/units/fly_binder.h"

#include "battle/units/soldier.h"
#include "core/layer_manager.h"
#include "engine/component_kind.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/type_registry.h"

namespace zev
{
namespace
{
// Every shot decorates its effect: the kept kind table answers without a walk of the type graph.
template <class T> T* Find(const GameObject& object)
{
    return static_cast<T*>(object.FindComponent(&detail::IsKind<T>));
}
} // namespace

FlyBinder& FlyBinder::Decorate(GameObject& flyFx)
{
    if (auto* existing = Find<FlyBinder>(flyFx))
        return *existing;
    auto* body = Find<Rigidbody>(flyFx);
    if (!body)
        body = &flyFx.AddComponent<Rigidbody>();
    body->SetKinematic(true);
    if (auto* collider = Find<Collider>(flyFx))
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
