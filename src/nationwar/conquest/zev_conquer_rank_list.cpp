#include "nationwar/conquest/zev_conquer_rank_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/zev_conquer_rank_item.h"

namespace zev
{
Component& ZevConquerRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevConquerRankItem>())
        return *item;
    return row.AddComponent<ZevConquerRankItem>();
}

ZEV_REGISTER_TYPE(ZevConquerRankList);
} // namespace zev
