/*
 * Draws one row of a ranking: Awake looks the widgets up by index, and each bind then fills them
 * from the row's data. Ranks up to 3 get a badge, lower places a number.
 */
#include "events/carnival/second_activity_item_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void secondActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    rankLabel = services::LabelAt(root, 0);
    nameLabel = services::LabelAt(root, 1);
    badge = services::SpriteAt(root, 0);
    head = services::SpriteAt(root, 1);
    TakeSlots(root, slots);
    headHolder = services::ObjectAt(root, 4);
}

void secondActivityItemProp::ZevDoBindValue(const Ref<SecondSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewardItemList);
    const bool top = row->rank <= 3;
    // Badge and number exclude each other, and both are set on each bind, so nothing remains from
    // a row shown before. Rank 2 shows "ui_paihangbang_two", rank 4 the text "4".
    SetActive(badge, top);
    SetActive(rankLabel, !top);
    if (top)
        SetSprite(badge, std::string("ui_paihangbang_") + (row->rank == 1 ? "one" : row->rank == 2 ? "two" : "three"),
                  false);
    else
        SetText(rankLabel, std::to_string(row->rank));
    SetText(nameLabel, row->nickName);
    const bool hasHead = !row->head.IsNullOrEmpty();
    // Without a head name the holder is hidden and no sprite is requested.
    SetActive(headHolder, hasHead);
    if (hasHead)
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), row->head, true);
    SetDrag(slots, row->isSlider);
}

ZEV_REGISTER_TYPE(secondActivityItemProp);
} // namespace zev
