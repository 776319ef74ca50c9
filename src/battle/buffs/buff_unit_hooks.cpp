/*
 * Registers the hook set at start-up for reset with an Engine.
 */
#include "battle/buffs/buff_unit_hooks.h"

namespace zev
{
const bool BuffUnitHooks::resetWithEngine = ResetWithEngine<BuffUnitHooks>("BuffUnitHooks");
} // namespace zev
