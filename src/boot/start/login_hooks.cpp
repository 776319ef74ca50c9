/*
 * Registers the login hooks to be reset with the Engine.
 */
#include "boot/start/login_hooks.h"

namespace zev
{
const bool LoginHooks::resetWithEngine = ResetWithEngine<LoginHooks>("LoginHooks");
} // namespace zev
