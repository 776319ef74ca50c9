#pragma once

// What the item cells do when held down or named by item: the detail popup beside them and the skill-book badge.

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <cstdint>

namespace zev
{
/// Shows (isDown) or hides the detail popup of itemName beside anchor. depth is fixed at the first press: one above
/// the windows' depth offset, or above fallback without a window manager.
inline void ShowHeldItemDetail(Transform& anchor, const Text& itemName, bool isDown, int32_t& depth,
                               int32_t fallback = 0)
{
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : fallback) + 1;
    }
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&anchor, itemName, isDown, depth, false);
}

/// The skill-book badge: shown with the book's icon for a "skill_" item, hidden for any other.
inline void ShowSkillBookBadge(const Handle<ui::Sprite>& badge, const Text& itemName)
{
    const bool book = !itemName.IsNull() && itemName.str().starts_with("skill_");
    SetActive(badge, book);
    if (ui::Sprite* sprite = badge.Get(); sprite && book)
        sprite->spriteName = ZevDropHelper::ZevjinengshuIcon(itemName).str();
}
} // namespace zev
