/*
 * Defines the flag whose initialiser registers these hooks for engine reset.
 */
#include "boot/start/start_window_hooks.h"

namespace zev
{
const bool StartWindowHooks::resetWithEngine = ResetWithEngine<StartWindowHooks>("StartWindowHooks");
} // namespace zev
