/*
 * Fills one share of a red packet. The row's Index must be set before ZevDoBindValue runs, because
 * the band depends on it.
 */
#include "legion/zevlegionpacketlog_item.h"

#include "core/text.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevlegionpacketlogItem::Awake()
{
    const GameObject& root = gameObject();
    nickName = LabelAt(root, 0);
    count = LabelAt(root, 1);
    fengge = ObjectAt(root, 0);
}

void ZevlegionpacketlogItem::ZevDoBindValue(const Ref<ZevLegionPacketLog>& val)
{
    if (!val)
        return;
    SetPlayerText(nickName, val->nickName.str());
    SetText(count, std::to_string(val->gold));
    // Index counts from 0, so the band shows at 1, 3 and 5; -1 shows none.
    SetActive(fengge, Index >= 0 && Index % 2 == 1);
}

ZEV_REGISTER_TYPE(ZevlegionpacketlogItem);
} // namespace zev
