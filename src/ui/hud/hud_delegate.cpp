#include "ui/hud/hud_delegate.h"

namespace zev
{
void HudDelegate::Clear()
{
    detail::PutHooks<HudDelegate>(nullptr);
}
} // namespace zev
