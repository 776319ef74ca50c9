/*
 * Spreads a reward list of unknown length over three fixed cells, switching off those without a
 * reward.
 */
#include "events/donation/donate_rank_steps.h"

#include "protocol/messages/shared_records.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

namespace zev::events
{
void BindCells(const std::array<Handle<ZevPayGiftItemRewardProp>, 3>& cells, const List<Ref<ZevRewardItem>>& rewards)
{
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            // The list is tested before its count because the window passes a null one when there
            // are no own rewards.
            const bool shown = rewards && i < rewards.Count();
            cell->gameObject().SetActive(shown);
            if (shown)
                cell->ZevBindValue(rewards[i], true);
        }
}
} // namespace zev::events
