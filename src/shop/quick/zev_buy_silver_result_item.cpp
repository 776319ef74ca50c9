/*
 * Fills one shake's row with silver, gold and, for a critical, the multiplier text. Labels are
 * found by position when the row wakes, or at the first bind if that comes earlier.
 */
#include "shop/quick/zev_buy_silver_result_item.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/shop.h"
#include "shop/quick/quick_common.h"

#include <string>

namespace zev
{
using namespace quick;

void ZevBuySilverResultItem::Awake()
{
    TakeParts();
}

void ZevBuySilverResultItem::TakeParts()
{
    GameObject& root = gameObject();
    silverLabel = services::LabelAt(root, 0);
    goldLabel = services::LabelAt(root, 1);
    critLabel = services::LabelAt(root, 2);
}

void ZevBuySilverResultItem::ZevDoBindValue(const Ref<ZevBuySilverResult>& result)
{
    // An empty result leaves the row showing what it showed before.
    if (!result)
        return;
    if (!silverLabel && !goldLabel && !critLabel)
        TakeParts(); // the single row sits in a panel that starts hidden, so it may not have woken yet
    // Multipliers 0 and 1 hide the text and 2 shows it. The label is switched on every bind,
    // because a row can be bound again with another result.
    const bool crit = result->multiple > 1;
    if (ui::Label* label = critLabel.Get())
    {
        label->gameObject().SetActive(crit);
        if (crit)
            label->SetText(Format(kit::Loc("buysliver_crit"), {FormatArg(result->multiple)}));
    }
    SetText(goldLabel, std::to_string(result->gold));
    SetText(silverLabel, std::to_string(result->addSilver));
}

ZEV_REGISTER_TYPE(ZevBuySilverResultItem);
} // namespace zev
