#include "nationwar/conquest/zev_states_manager_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/zev_states_manager_item.h"

namespace zev
{
Component& ZevStatesManagerList::EnsureItem(GameObject& row)
{
    if (ZevStatesManagerItem* item = row.GetComponent<ZevStatesManagerItem>())
        return *item;
    return row.AddComponent<ZevStatesManagerItem>();
}

ZEV_REGISTER_TYPE(ZevStatesManagerList);
} // namespace zev
