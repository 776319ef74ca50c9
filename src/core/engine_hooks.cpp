// The engine's hooks sit below the registries (the engine includes none of them), so they cannot be `Hook`s; they
// are listed here, so that `zev --hooks` and the census name them too. Each ends with its Engine by itself; its
// binding line is the one its engine-side setter kept.
#include "core/hook_listing.h"
#include "engine/ui/ui_self_tween.h"

#include <vector>

namespace zev
{
namespace
{
const char* DescribeTweenHooks(std::vector<detail::HookSlot>& slots)
{
    const auto& hook = ui::UISelfTween::screenMetrics;
    const ui::UISelfTween::BindLine where = ui::UISelfTween::ScreenMetricsBinder();
    slots.push_back(detail::HookSlot{&hook, true, !hook, HookBinder{where.file, where.line}});
    return "screenMetrics";
}

[[maybe_unused]] const bool tweenHooksListed = detail::AddListedHookRegistry("UISelfTween", &DescribeTweenHooks);
} // namespace
} // namespace zev
