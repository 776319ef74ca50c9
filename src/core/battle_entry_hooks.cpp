#include "core/battle_entry_hooks.h"

#include "core/hook_registry.h"

namespace zev
{
// Runs to initialise the header's resetWithEngine, without an explicit call.
bool BattleEntryHooks::RegisterWithEngine()
{
    return ResetWithEngine<BattleEntryHooks>();
}
} // namespace zev
