/*
 * Assigns the stage's decorators to the function hooks in UnitDelegate, so that code calling a
 * hook needs no include from the stage. The lambdas capture nothing, so filling the hooks again
 * just replaces them with equal ones.
 */
#include "battle/stage/stage_hooks.h"

#include "battle/stage/plane_shadow.h"
#include "battle/stage/special_fx.h"
#include "battle/stage/weapon_binder.h"
#include "core/unit_delegate.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
void StageHooks::Fill()
{
    UnitDelegate::decorateWeapon = [](Transform& hand, const Text& weaponName, int32_t camp) -> Component*
    { return WeaponBinder::Decorate(hand.gameObject(), weaponName.str(), camp); };
    UnitDelegate::decorateWeaponData = [](Transform& hand, const Text& weaponName, int32_t camp,
                                          bool withCollider) -> Component*
    { return WeaponBinder::Decorate(hand.gameObject(), WeaponData(weaponName), camp, withCollider); };
    // An existing shadow keeps its height here; setShadowHeight is the hook that changes it.
    UnitDelegate::decoratePlaneShadow = [](GameObject& obj, float height) { PlaneShadow::Decorate(obj, height); };
    UnitDelegate::setShadowHeight = [](GameObject& obj, float height)
    {
        auto* shadow = obj.GetComponent<PlaneShadow>();
        if (shadow)
            shadow->SetShadowHeight(height);
        // Tells the caller whether there was a shadow to change; none is made here.
        return shadow != nullptr;
    };
    UnitDelegate::addSpecialFxNames = [](List<Text>& names) { SpecialFX::AddToList(names); };
}
} // namespace zev
