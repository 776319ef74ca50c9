/*
 * Connects one candidate row of the batch refresh to its widgets. Awake attaches a talent cell to
 * each of the row's first four objects, and each binding then passes the talents on by position.
 */
#include "generals/equipment/horse_talent_refresh_result_item.h"

#include "engine/type_registry.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_talent_refresh_item.h"
#include "protocol/messages/horses.h"

namespace zev
{
void HorseTalentRefreshResultItem::Awake()
{
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < talentBtachRefreshItems.size(); ++i)
        talentBtachRefreshItems[i] = page_widgets::Attach<HorseTalentRefreshItem>(page_widgets::ObjectAt(o, i));
    checkObj = page_widgets::ObjectAt(o, 4);
    onDetailZevClick = page_widgets::ClickAt(o, 0);
}

void HorseTalentRefreshResultItem::ZevDoBindValue(const Ref<ZevHorseTalentRefreshResult>& result)
{
    for (std::size_t i = 0; i < talentBtachRefreshItems.size(); ++i)
    {
        HorseTalentRefreshItem* cell = talentBtachRefreshItems[i].Get();
        if (!cell)
            continue;
        // A cell without a talent is still bound, to null: with three talents, i = 3 fails the
        // count test and the fourth cell gets nullptr.
        const bool present = result && result->talentInfos && i < result->talentInfos.Count();
        cell->ZevBindValue(present ? result->talentInfos[i] : nullptr, false);
    }
}

ZEV_REGISTER_TYPE(HorseTalentRefreshResultItem);
} // namespace zev
