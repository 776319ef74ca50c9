/*
 * Ties the hooks of UnitDelegate into one list and registers the class by name during static
 * initialization, which is how the hooks come to be emptied with their Engine.
 */
#include "core/unit_delegate.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
auto UnitDelegate::Members()
{
    // A new hook has to be added to this list as well, or the reset does not reach it.
    return ZEV_HOOKS(decorateAnimation, bindAniAndFx, play, decorateWeapon, decorateWeaponData, decoratePlaneShadow,
                     setShadowHeight, addSpecialFxNames, playWithFx, setIntensity);
}

bool UnitDelegate::RegisterWithEngine()
{
    return ResetWithEngine<UnitDelegate>("UnitDelegate");
}

const bool UnitDelegate::resetWithEngine = RegisterWithEngine();
} // namespace zev
