/*
 * Helpers for rows of reward cells: TakeCells collects the cells from a panel's object list,
 * BindCells fills them by position, and the press helpers show a panel or an item popup while a
 * finger is down. The caller owns the depth variable and passes the same one on each press.
 */
#include "modes/campaign/reward_cells.h"

#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/desc_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev::rewardcells
{
UI3DFX* FxOf(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    return o ? o->GetComponent<UI3DFX>() : nullptr;
}

void ShowWhilePressed(const Handle<GameObject>& panel, int32_t& depth, bool isDown)
{
    GameObject* o = panel.Get();
    if (!o)
        return;
    // A negative depth means not taken yet, so the caller starts with one. An offset of 20 gives
    // 21, a missing controller gives 3 + 1 = 4, and later presses reuse the value.
    if (isDown && depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    if (auto* p = o->GetComponent<ui::Panel>(); p && isDown)
        p->depth = depth;
    o->SetActive(isDown);
}

void ShowPressedDetail(Transform& item, const Text& itemName, bool isDown, int32_t& depth)
{
    const int32_t shownAt = modekit::DepthAboveWindows(depth);
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&item, itemName, isDown, shownAt, false);
}

void BindCells(const std::vector<Handle<ZevRewardItemProp>>& cells, const List<Ref<ZevRewardItem>>& items)
{
    const size_t count = items.IsNull() ? 0 : items.Count();
    for (size_t k = 0; k < cells.size(); ++k)
    {
        ZevRewardItemProp* cell = cells[k].Get();
        if (!cell)
            continue;
        // Items keep their position: an unnamed item hides its own cell and the next one does not
        // move up. With four cells and two named items, cells 0 and 1 show and 2 and 3 are hidden.
        const bool shown = k < count && items[k] && !items[k]->itemName.IsNullOrEmpty();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->BindValue(items[k], false);
    }
}

// The result has count entries even when the container is missing, so cell k still pairs with item
// k in BindCells.
void TakeCells(const GameObject& root, size_t first, size_t count, std::vector<Handle<ZevRewardItemProp>>& cells)
{
    cells.clear();
    const auto* objects = root.GetComponent<ObjectListContainer>();
    for (size_t k = 0; k < count; ++k)
        cells.push_back(objects ? challenge::Ensure<ZevRewardItemProp>(At(objects->pars, first + k))
                                : Handle<ZevRewardItemProp>());
}
} // namespace zev::rewardcells
