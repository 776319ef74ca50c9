/*
 * Supplies the default answer for hasEffectPlayer and registers the hooks' reset.
 */
#include "resources/effect_hooks.h"

namespace zev
{
namespace
{
bool NoEffectPlayerYet()
{
    return false;
}
} // namespace

EffectHooks::Question EffectHooks::hasEffectPlayer = &NoEffectPlayerYet;
const bool EffectHooks::resetWithEngine = ResetWithEngine<EffectHooks>("EffectHooks");

void EffectHooks::Clear()
{
    detail::PutHooks<EffectHooks>(nullptr);
    // Must follow PutHooks, which covers this member too and would undo the binding.
    hasEffectPlayer = &NoEffectPlayerYet;
}
} // namespace zev
