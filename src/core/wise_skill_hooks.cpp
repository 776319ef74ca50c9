/*
 * Clears the strategist hooks and registers their reset with the engine.
 */
#include "core/wise_skill_hooks.h"

#include "core/hook_registry.h"

namespace zev
{
void WiseSkillHooks::Clear()
{
    detail::PutHooks<WiseSkillHooks>(nullptr);
}

bool WiseSkillHooks::RegisterWithEngine()
{
    return ResetWithEngine<WiseSkillHooks>("WiseSkillHooks");
}

// Initialised at program start-up, which performs the registration without an explicit call.
const bool WiseSkillHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
