/*
 * Static initialisation enrols MemoryHooks for a reset with the engine.
 */
#include "resources/memory_hooks.h"

namespace zev
{
const bool MemoryHooks::resetWithEngine = ResetWithEngine<MemoryHooks>("MemoryHooks");
} // namespace zev
