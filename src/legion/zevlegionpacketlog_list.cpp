#include "legion/zevlegionpacketlog_list.h"

#include "core/list.h"
#include "engine/type_registry.h"
#include "legion/zevlegionpacketlog_item.h"
#include "protocol/messages/legion.h"

#include <cstdint>

namespace zev
{
Component& ZevlegionpacketlogList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevlegionpacketlogItem>())
        return *item;
    return row.AddComponent<ZevlegionpacketlogItem>();
}

void ZevlegionpacketlogList::ZevBindValue(const Ref<ZevLegionPacketLog>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevlegionpacketlogItem>())
    {
        item->Index = -1;
        const List<Ref<ZevLegionPacketLog>>& data = ZevData();
        for (size_t i = 0; data && i < data.Count(); ++i)
            if (data[i].get() == val.get())
            {
                item->Index = static_cast<int32_t>(i);
                break;
            }
    }
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevlegionpacketlogList);
} // namespace zev
