/*
 * Registers DestinyHooks through ResetWithEngine while the program's static objects are
 * initialised.
 */
#include "api/destiny_hooks.h"

namespace zev
{
const bool DestinyHooks::resetWithEngine = ResetWithEngine<DestinyHooks>("DestinyHooks");
} // namespace zev
