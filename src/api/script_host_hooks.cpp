/*
 * Runs ResetWithEngine for the script host's hooks during static initialization.
 */
#include "api/script_host_hooks.h"

namespace zev
{
const bool ScriptHostHooks::resetWithEngine = ResetWithEngine<ScriptHostHooks>("ScriptHostHooks");
} // namespace zev
