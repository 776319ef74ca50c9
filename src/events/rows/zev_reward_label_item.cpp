/*
 * Shows one treasure-bowl record as a single line of localized text.
 */
#include "events/rows/zev_reward_label_item.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/reward_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"

namespace zev
{
using namespace events;

void ZevRewardLabelItem::Awake()
{
    // Searches direct children only and stops at the first one with a label; with none, the handle
    // stays unset.
    for (Transform* child : gameObject().transform().children())
        if (auto* l = child->gameObject().GetComponent<ui::Label>())
        {
            label = Handle<ui::Label>(*l);
            break;
        }
}

void ZevRewardLabelItem::ZevDoBindValue(const Ref<ZevJuBaoPenRewardItem>& item)
{
    if (!item)
        return;
    // The "caishenreward" text receives player name, gold used and gold won, in that order.
    SetText(label, LocalizedFormat("caishenreward", {FormatArg(item->playerName), FormatArg(item->useGold),
                                                     FormatArg(item->rewardGold)}));
}

ZEV_REGISTER_TYPE(ZevRewardLabelItem);
} // namespace zev
