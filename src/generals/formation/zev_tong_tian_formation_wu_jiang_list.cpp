#include "generals/formation/zev_tong_tian_formation_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

namespace zev
{
namespace
{
template <class Item> Component& Ensure(GameObject& row)
{
    if (Item* item = row.GetComponent<Item>())
        return *item;
    return row.AddComponent<Item>();
}

template <class T> Ref<FormationWuJiangExt<T>> Filler()
{
    auto filler = MakeRef<FormationWuJiangExt<T>>();
    filler->wuJiangEx = MakeRef<T>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}
} // namespace

Component& ZevTongTianFormationWuJiangList::EnsureItem(GameObject& row)
{
    return Ensure<ZevTongTianFormationWuJiangItem>(row);
}

Ref<FormationWuJiangExt<TongTianWuJiangEx>> ZevTongTianFormationWuJiangList::CreateEmptyItem()
{
    return Filler<TongTianWuJiangEx>();
}

ZEV_REGISTER_TYPE(ZevTongTianFormationWuJiangList);
} // namespace zev
