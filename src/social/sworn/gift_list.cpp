/*
 * Supplies the filler cells of the gift list and hands the chosen general to its rows.
 */
#include "social/sworn/gift_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/social_records.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Ref<GiftItem> GiftList::CreateEmptyItem()
{
    auto empty = MakeRef<GiftItem>();
    empty->giftId = Text("");
    empty->status = Text(PerferConst::GIFT_UNKNOWN);
    return empty;
}

void GiftList::SetDetail(const Ref<ZevWuJiang>& general)
{
    // The same general again costs no redraw. Rows that are gone or carry no GiftItemProp are
    // passed over.
    if (general != detail)
        for (const Handle<GameObject>& row : items)
            if (GameObject* object = row.Get())
                if (GiftItemProp* prop = object->GetComponent<GiftItemProp>())
                    prop->SetDetail(general);
    detail = general;
}

ZEV_REGISTER_TYPE(GiftList);
} // namespace zev
