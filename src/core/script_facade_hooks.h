#pragma once

#include "core/hook_registry.h"

#include <cstdint>
#include <functional>
#include <tuple>

namespace zev
{
class Component;

/// What the script facade reads of the feature screens' services: the features fill them at start-up; empty,
/// the script reads nil (or chapter 0). Hooks filled under an Engine end with it. Main thread only.
struct ScriptFacadeHooks final
{
    /// ZevTopWindowContent::instance(), the top resource bar.
    inline static Hook<Component*()> topWindowContent;
    /// ZevMainSceneLoader::instance(), the main scene loader.
    inline static Hook<Component*()> mainSceneLoader;
    /// pveZevUIManager::currentDaGuan, the chapter selected in the campaign window.
    inline static Hook<int32_t()> currentSelectDaGuan;

    static auto Members() { return ZEV_HOOKS(topWindowContent, mainSceneLoader, currentSelectDaGuan); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
