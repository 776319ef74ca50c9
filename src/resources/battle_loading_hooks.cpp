/*
 * Registers the battle loading hooks, during static initialization, for resetting with the engine.
 */
#include "resources/battle_loading_hooks.h"

namespace zev
{
const bool BattleLoadingHooks::resetWithEngine = ResetWithEngine<BattleLoadingHooks>("BattleLoadingHooks");
} // namespace zev
