/*
 * Registers BattleEndHooks, during static initialisation, to be reset with the engine.
 */
#include "battle/view/end/battle_end_hooks.h"

namespace zev
{
const bool BattleEndHooks::resetWithEngine = ResetWithEngine<BattleEndHooks>("BattleEndHooks");
} // namespace zev
