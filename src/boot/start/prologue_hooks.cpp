/*
 * Registers PrologueHooks at start-up, so its hooks end with the engine.
 */
#include "boot/start/prologue_hooks.h"

namespace zev
{
const bool PrologueHooks::resetWithEngine = ResetWithEngine<PrologueHooks>("PrologueHooks");
} // namespace zev
