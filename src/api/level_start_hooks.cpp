/*
 * Registers the level start hooks for reset with the engine, during static initialisation.
 */
#include "api/level_start_hooks.h"

namespace zev
{
const bool LevelStartHooks::resetWithEngine = ResetWithEngine<LevelStartHooks>("LevelStartHooks");
} // namespace zev
