/*
 * Defines the static whose initialisation hands ZoneHooks to ResetWithEngine.
 */
#include "boot/start/zone_hooks.h"

namespace zev
{
const bool ZoneHooks::resetWithEngine = ResetWithEngine<ZoneHooks>("ZoneHooks");
} // namespace zev
