/*
 * Initialising this static member registers the platform hooks for reset under their name.
 */
#include "protocol/transport/platform_hooks.h"

namespace zev
{
const bool PlatformHooks::resetWithEngine = ResetWithEngine<PlatformHooks>("PlatformHooks");
} // namespace zev
