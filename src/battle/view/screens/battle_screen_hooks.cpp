/*
 * Registers the static members of both structs, so they are restored when an Engine ends.
 */
#include "battle/view/screens/battle_screen_hooks.h"

namespace zev
{
const bool BattleScreenHooks::resetWithEngine = ResetWithEngine<BattleScreenHooks>("BattleScreenHooks");
const bool BattleScreenStatics::resetWithEngine = ResetWithEngine<BattleScreenStatics>("BattleScreenStatics");
} // namespace zev
