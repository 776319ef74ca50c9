/*
 * Empties the battle hooks, also on an engine reset.
 */
#include "ui/hud/hud_delegate.h"

namespace zev
{
void HudDelegate::Clear()
{
    detail::PutHooks<HudDelegate>(nullptr);
}

const bool HudDelegate::resetWithEngine = ResetWithEngine<HudDelegate>("HudDelegate");
} // namespace zev
