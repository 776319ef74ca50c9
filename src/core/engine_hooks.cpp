// The engine's hooks sit below the registries (the engine includes none of them), so they cannot be `Hook`s; they
// are listed here, so that `zev --hooks` and the census name them too. Each ends with its Engine by itself; no
// binding line is recorded for them.
#include "core/hook_listing.h"
#include "engine/ui/ui_self_tween.h"

namespace zev
{
namespace
{
struct TweenHooks final
{
    static auto Members() { return ZEV_HOOKS(ui::UISelfTween::screenMetrics); }
};

[[maybe_unused]] const bool tweenHooksListed = ListWithoutReset<TweenHooks>("UISelfTween");
} // namespace
} // namespace zev
