#pragma once

#include "core/decorate_behaviour.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class GameObject;
class ISkill;
class Soldier;

/// Marks a flying effect (an arrow, a skill's projectile) as a hit source: who shot it, for which skill and in
/// which of the shooter's attack rounds. Hit volumes count a projectile's hits by its round, so the arrows of one
/// volley strike a target once. Main thread only.
class FlyBinder final : public DecorateBehaviour
{
public:
    /// The binder on flyFx, or a new one with a kinematic body and flyFx's collider on and made a trigger.
    static FlyBinder& Decorate(GameObject& flyFx);

    /// The shooter; the effect moves to the shooter camp's weapon layer.
    void SetOwner(Soldier& shooter);
    [[nodiscard]] Soldier* Owner() const { return owner.Get(); }
    [[nodiscard]] bool IsEnabled() const { return enable; }
    /// False also switches the effect off; true only sets the flag.
    void SetEnabled(bool value);
    /// After a hit: a skill's projectile flies on, a normal one only when its living owner shoots through.
    void OnHit(Soldier& enemy);

    void OnDisable() override;

    Handle<Soldier> owner;
    bool enable = false;
    Ref<ISkill> skill;
    int32_t round = 0;
};
} // namespace zev
