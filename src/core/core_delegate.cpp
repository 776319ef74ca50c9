#include "core/core_delegate.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
auto CoreDelegate::Members()
{
    return std::tie(playSceneSoldierAni);
}

void CoreDelegate::Clear()
{
    detail::PutHooks<CoreDelegate>(nullptr);
}

bool CoreDelegate::RegisterWithEngine()
{
    return ResetWithEngine<CoreDelegate>();
}
} // namespace zev
