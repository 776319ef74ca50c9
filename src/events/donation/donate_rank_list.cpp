#include "events/donation/donate_rank_list.h"

#include "engine/type_registry.h"
#include "events/donation/donate_item_prop.h"

namespace zev
{
Component& donateRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<donateItemProp>())
        return *item;
    return row.AddComponent<donateItemProp>();
}

ZEV_REGISTER_TYPE(donateRankList);
} // namespace zev
