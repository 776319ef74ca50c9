/*
 * Registers PlayerCacheHooks for the engine's reset during static initialization.
 */
#include "ui/player_cache_hooks.h"

namespace zev
{
const bool PlayerCacheHooks::resetWithEngine = ResetWithEngine<PlayerCacheHooks>("PlayerCacheHooks");
} // namespace zev
