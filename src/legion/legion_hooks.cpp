/*
 * Empties the legion hooks on demand and registers their reset with the engine during static
 * initialisation.
 */
#include "legion/legion_hooks.h"

namespace zev
{
auto LegionHooks::Members()
{
    return ZEV_HOOKS(resetLegionChat);
}

void LegionHooks::Clear()
{
    detail::PutHooks<LegionHooks>(nullptr);
}

bool LegionHooks::RegisterWithEngine()
{
    return ResetWithEngine<LegionHooks>("LegionHooks");
}

const bool LegionHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
