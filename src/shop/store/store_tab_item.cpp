/*
 * Fills a store tab from its template by index when it awakes, then writes the tab's name from the
 * "Store" table for each key bound.
 */
#include "shop/store/store_tab_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"

namespace zev
{

void StoreTabItem::Awake()
{
    GameObject& root = gameObject();
    tabName = services::LabelAt(root, 0);
    checkObj = services::ObjectAt(root, 0);
    // Without click wrappers onDetailZevClick stays as it was.
    if (const auto* clicks = root.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onDetailZevClick = clicks->onClickWrappers[0];
}

void StoreTabItem::ZevDoBindValue(const Text& key)
{
    SetText(tabName, ResTableFullNameWrapper::GetItem(Text("Store"), key, Text("tabName")).str());
}

ZEV_REGISTER_TYPE(StoreTabItem);
} // namespace zev
