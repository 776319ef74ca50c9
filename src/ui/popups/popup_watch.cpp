/*
 * Registers PopupWatch for the engine's reset during static initialization.
 */
#include "ui/popups/popup_watch.h"

namespace zev
{
const bool PopupWatch::resetWithEngine = ResetWithEngine<PopupWatch>("PopupWatch");
} // namespace zev
