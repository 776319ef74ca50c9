/*
 * Initialising this static member registers the update hooks for reset under their name.
 */
#include "resources/app_update_hooks.h"

namespace zev
{
const bool AppUpdateHooks::resetWithEngine = ResetWithEngine<AppUpdateHooks>("AppUpdateHooks");
} // namespace zev
