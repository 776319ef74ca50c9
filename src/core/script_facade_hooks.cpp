/*
 * Calls ResetWithEngine for ScriptFacadeHooks from a static member's initialiser.
 */
#include "core/script_facade_hooks.h"

namespace zev
{
const bool ScriptFacadeHooks::resetWithEngine = ResetWithEngine<ScriptFacadeHooks>("ScriptFacadeHooks");
} // namespace zev
