/*
 * Carries the list's banned country into its rows; a changed value reaches a row only when
 * PrepareCell next runs for it.
 */
#include "nationwar/conquest/zev_city_manager_scroll_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevCityManagerScrollList::PrepareCell(const Ref<ZevWujiangTeamInfo>& /*val*/, ZevCityManagerItem& item)
{
    item.SetZevBanCountryID(banCountryID);
}

ZEV_REGISTER_TYPE(ZevCityManagerScrollList);
} // namespace zev
