#include "nationwar/conquest/zev_city_manager_scroll_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/zev_city_manager_item.h"

namespace zev
{
Component& ZevCityManagerScrollList::EnsureItem(GameObject& row)
{
    if (ZevCityManagerItem* item = row.GetComponent<ZevCityManagerItem>())
        return *item;
    return row.AddComponent<ZevCityManagerItem>();
}

void ZevCityManagerScrollList::ZevBindValue(const Ref<ZevWujiangTeamInfo>& val, GameObject& row)
{
    if (ZevCityManagerItem* item = row.GetComponent<ZevCityManagerItem>())
        item->SetZevBanCountryID(banCountryID);
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevCityManagerScrollList);
} // namespace zev
