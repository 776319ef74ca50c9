#include "nationwar/conquest/zev_city_wujiang_scroll_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/zev_city_wujiang_item.h"

namespace zev
{
Component& ZevCityWujiangScrollList::EnsureItem(GameObject& row)
{
    if (ZevCityWujiangItem* item = row.GetComponent<ZevCityWujiangItem>())
        return *item;
    return row.AddComponent<ZevCityWujiangItem>();
}

ZEV_REGISTER_TYPE(ZevCityWujiangScrollList);
} // namespace zev
