/*
 * Gathers the StateHooks members into one set, so that they are emptied together and end with the
 * Engine they were filled under.
 */
#include "gamedata/state/state_hooks.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
auto StateHooks::Members()
{
    return ZEV_HOOKS(showFloat, setSdkOpenPayment, openWindow, paySdk, serverName);
}

void StateHooks::Clear()
{
    detail::PutHooks<StateHooks>(nullptr);
}

bool StateHooks::RegisterWithEngine()
{
    return ResetWithEngine<StateHooks>("StateHooks");
}

// Static initialisation makes this call; no other code has to.
const bool StateHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
