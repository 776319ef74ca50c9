/*
 * Registers the window hooks for reset with the engine.
 */
#include "ui/window_hooks.h"

namespace zev
{
const bool WindowHooks::resetWithEngine = ResetWithEngine<WindowHooks>("WindowHooks");
} // namespace zev
