#pragma once

#include "core/decorate_behaviour.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <string_view>

namespace zev
{
class GameObject;
class ISkill; // the runtime skill of the battle units, kept here only by reference
class StageUnit;
struct WeaponData;

/// Sits on a weapon model under a unit's hand node: tells the hit listener which unit holds the weapon and which
/// skill it strikes for, and switches the weapon's hit collider. Destroying the binder frees the weapon object.
/// Main thread only.
class WeaponBinder final : public DecorateBehaviour
{
public:
    /// The binder on pivot itself (with a warning), else the weapon equipped under pivot with a new binder; null
    /// when the weapon has no model (logged).
    static WeaponBinder* Decorate(GameObject& pivot, std::string_view weaponFullName, int32_t camp);
    /// The first binder on pivot or its active descendants, else a new one on the weapon named by the definition;
    /// its owner becomes the unit on pivot or its nearest ancestor. With collider the weapon gets a kinematic
    /// body without gravity (added when missing), its box collider becomes a trigger and its collider is
    /// switched off; without, its body and collider are removed.
    static WeaponBinder* Decorate(GameObject& pivot, const WeaponData& weapon, int32_t camp, bool withCollider);
    /// The weapon model of table "equip_mod" (columns "modFullName", "matFullName") under pivot: local position
    /// zero, local Euler (0, −90, 90), the camp's weapon layer, the shared material. Null (logged) without model.
    static GameObject* Equip(GameObject& pivot, std::string_view weaponFullName, int32_t camp);

    /// Sets the weapon collider's enabled flag when it differs; melee strikes switch it on and off.
    void OnOff(bool on);

    [[nodiscard]] StageUnit* Owner() const;
    [[nodiscard]] const Ref<ISkill>& skill() const { return _skill; }
    void SetSkill(Ref<ISkill> value) { _skill = std::move(value); }

    void OnDestroy() override;

    Handle<Component> owner; ///< the unit component, or none
    Ref<ISkill> _skill;

private:
    void ApplyCollider(bool withCollider);
};
} // namespace zev
