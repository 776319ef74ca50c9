#include "events/carnival/jia_nia_hua_list.h"

#include "engine/type_registry.h"
#include "events/carnival/jia_nian_hua_item_prop.h"

namespace zev
{
Component& JiaNiaHuaList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<JiaNianHuaItemProp>())
        return *item;
    return row.AddComponent<JiaNianHuaItemProp>();
}

ZEV_REGISTER_TYPE(JiaNiaHuaList);
} // namespace zev
