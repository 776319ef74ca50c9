/*
 * Names the hooks once, in Members, and registers the class with the engine during static
 * initialisation, before any code calls it explicitly.
 */
#include "boot/scene_hooks.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
auto SceneHooks::Members()
{
    return ZEV_HOOKS(clearCampaignStage, clearChat, clearEvents, endNoticeMove, hideMainBackground, resetGuide);
}

void SceneHooks::Clear()
{
    detail::PutHooks<SceneHooks>(nullptr);
}

bool SceneHooks::RegisterWithEngine()
{
    return ResetWithEngine<SceneHooks>("SceneHooks");
}

const bool SceneHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
