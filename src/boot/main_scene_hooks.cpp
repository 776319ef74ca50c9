/*
 * Ties the scene-change hooks to the engine's reset through static registration.
 */
#include "boot/main_scene_hooks.h"

namespace zev
{
const bool MainSceneHooks::resetWithEngine = ResetWithEngine<MainSceneHooks>("MainSceneHooks");
} // namespace zev
