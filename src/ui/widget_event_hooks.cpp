/*
 * Registers the widget event hooks for reset with the engine.
 */
#include "ui/widget_event_hooks.h"

namespace zev
{
const bool WidgetEventHooks::resetWithEngine = ResetWithEngine<WidgetEventHooks>("WidgetEventHooks");
} // namespace zev
