/*
 * Ties the battle hooks together, empties them on request and registers them with the engine
 * during static initialization.
 */
#include "core/global_delegate.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
// The return type is deduced, so this body must precede any use.
auto GlobalDelegate::Members()
{
    return ZEV_HOOKS(debate, returnHome, showFightHUDText, loadFirstBattle, loadShowSkillLevel, loadWarriorDataDict,
                     getPixelScale, initDialog, clearDebateStatus);
}

void GlobalDelegate::Clear()
{
    detail::PutHooks<GlobalDelegate>(nullptr);
}

bool GlobalDelegate::RegisterWithEngine()
{
    return ResetWithEngine<GlobalDelegate>("GlobalDelegate");
}

const bool GlobalDelegate::resetWithEngine = RegisterWithEngine();
} // namespace zev
