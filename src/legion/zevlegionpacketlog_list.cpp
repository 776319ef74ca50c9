/*
 * Gives each packet log row its index in the list's data, found by a linear search.
 */
#include "legion/zevlegionpacketlog_list.h"

#include "core/list.h"
#include "engine/type_registry.h"
#include "protocol/messages/legion.h"

#include <cstdint>

namespace zev
{
void ZevlegionpacketlogList::PrepareCell(const Ref<ZevLegionPacketLog>& val, ZevlegionpacketlogItem& item)
{
    // Reset first, so a log that is not found does not keep an earlier index.
    item.Index = -1;
    const List<Ref<ZevLegionPacketLog>>& data = ZevData();
    for (size_t i = 0; data && i < data.Count(); ++i)
        if (data[i].get() == val.get())
        {
            item.Index = static_cast<int32_t>(i);
            break;
        }
}

ZEV_REGISTER_TYPE(ZevlegionpacketlogList);
} // namespace zev
