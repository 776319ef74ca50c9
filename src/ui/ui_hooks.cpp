#include "ui/ui_hooks.h"

#include "engine/base/log.h"
#include "engine/ui/ui_self_tween.h"
#include "gamedata/state/state_hooks.h"
#include "ui/items/item_display_hooks.h"
#include "ui/popups/zev_float_view.h"
#include "ui/scale_manager.h"

namespace zev
{
void InstallUiHooks()
{
    StateHooks::showFloat = [](const Text& hint, float moveTime, float waitTime)
    {
        if (ZevFloatView* toast = ZevFloatView::instance())
            toast->ZevShow(hint, moveTime, waitTime);
        else
            LogWarning("no toast view for \"" + hint.str() + "\"");
    };
    InstallItemDisplayHooks();
    ui::UISelfTween::SetScreenMetrics(
        []
        {
            const ScaleManager* scaling = ScaleManager::instance();
            return scaling
                       ? ui::UISelfTween::ScreenMetrics{scaling->DesignWidth, scaling->DesignHeight, scaling->Scale()}
                       : ui::UISelfTween::ScreenMetrics{};
        });
}
} // namespace zev
