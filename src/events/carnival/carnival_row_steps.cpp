/*
 * Gives carnival rows their common steps: TakeSlots finds the reward cells once, BindSlots fills
 * them for each record, and the other functions set dragging and build the title.
 */
#include "events/carnival/carnival_row_steps.h"

#include "core/format.h"
#include "engine/ui/scroll_view.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

namespace zev::events
{
void TakeSlots(GameObject& root, CarnivalRewardSlots& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, i));
}

void BindSlots(const CarnivalRewardSlots& slots, const List<Ref<ZevRewardItem>>& rewards)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        ZevPayGiftItemRewardProp* slot = slots[i].Get();
        if (!slot)
            continue;
        // Rewards fill the slots from the front. With two rewards, slots 0 and 1 are bound and 2
        // and 3 hidden; a fifth reward would not be shown.
        if (i < rewards.Count())
            slot->ZevBindValue(rewards[i], true);
        else
            slot->gameObject().SetActive(false);
    }
}

void SetDragForwarders(GameObject* cell, bool enabled)
{
    if (!cell)
        return;
    if (auto* forwarder = cell->GetComponent<ui::ScrollForwarder>())
        forwarder->SetEnabled(enabled);
}

std::string GoalTitle(const Text& target, int32_t have, int32_t need)
{
    return Format(Localized("jianianhuaGiftDesp"), {FormatArg(target), FormatArg(have), FormatArg(need)});
}
} // namespace zev::events
