/*
 * Helpers that horse talent cells share for finding their panel, showing the lock state and
 * holding up the description; a handle that resolves to null is skipped.
 */
#include "generals/equipment/horse_talent_cell_parts.h"

#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/cards/page_widgets.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev::horse_talent_cell
{
Handle<ui::Panel> PanelAt(const GameObject& o, std::size_t i)
{
    return page_widgets::At(o, &UIPanelContainer::panels, i);
}

void SetLock(const Handle<ui::Sprite>& sprite, bool locked)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = locked ? "ui_jc_suo1" : "ui_jc_suo2";
}

int32_t PressDepth(int32_t& depth)
{
    // -1 means not taken yet. Without a controller it stays -1, so a later press tries again.
    if (depth == -1)
        if (const UIController* controller = UIController::instance())
            depth = controller->CalcDepthOffset();
    return depth;
}

void HoldPanel(const Handle<ui::Panel>& panel, int32_t depth, bool shown)
{
    if (ui::Panel* p = panel.Get())
    {
        p->depth = depth;
        p->gameObject().SetActive(shown);
    }
}
} // namespace zev::horse_talent_cell
