/*
 * Finds or adds the general cards on a window's template objects, and tells from the facade's
 * state whether a convoy slot is locked.
 */
#include "nationwar/escort/escort_widgets.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/ui/label.h"
#include "gamedata/state/war_record_reads.h"
#include "generals/cards/wu_jiang_item.h"
#include "protocol/messages/nation_war_escort.h"
#include "ui/widget_setters.h"

namespace zev::escort_widgets
{
void SetActive(GameObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

bool Locked(const ZevHuBaoItem& item)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade, a slot with vipLevel 5 is locked and one with 0 is open.
    return facade ? IsLocked(item, facade->State()) : item.vipLevel > 0;
}

std::vector<Handle<WuJiangItem>> GeneralCards(const GameObject& root, std::size_t first, std::size_t count)
{
    std::vector<Handle<WuJiangItem>> cards;
    cards.reserve(count);
    for (std::size_t i = first; i < first + count; ++i)
    {
        GameObject* slot = At(root, &ObjectListContainer::pars, i).Get();
        if (!slot)
        {
            cards.emplace_back();
            continue;
        }
        // A card that is already there is reused, so a second call adds no duplicate.
        WuJiangItem* item = slot->GetComponent<WuJiangItem>();
        cards.emplace_back(item ? *item : slot->AddComponent<WuJiangItem>());
    }
    return cards;
}
} // namespace zev::escort_widgets
