/*
 * Fixes a detail panel's depth on first use, keeps it in the caller's variable, and shows or hides
 * the panel with the press.
 */
#include "generals/cards/detail_panel_depth.h"

#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "ui/ui_controller.h"

namespace zev
{
int32_t DetailPanelDepth(int32_t& depth)
{
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        // An offset of 20 gives depth 21; with no controller the result is 1. Either way it ends
        // the negative state that asks for a calculation.
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    return depth;
}

void HoldDetailPanel(GameObject& panel, int32_t& depth, bool pressed)
{
    const int32_t shownDepth = DetailPanelDepth(depth);
    if (auto* p = panel.GetComponent<ui::Panel>())
        p->depth = shownDepth;
    panel.SetActive(pressed);
}
} // namespace zev
