/*
 * Empties the hook on request or at its Engine's end.
 */
#include "core/core_delegate.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
// The return type is deduced, so this definition must precede its uses.
auto CoreDelegate::Members()
{
    return ZEV_HOOKS(playSceneSoldierAni);
}

void CoreDelegate::Clear()
{
    detail::PutHooks<CoreDelegate>(nullptr);
}

bool CoreDelegate::RegisterWithEngine()
{
    return ResetWithEngine<CoreDelegate>("CoreDelegate");
}

const bool CoreDelegate::resetWithEngine = RegisterWithEngine();
} // namespace zev
