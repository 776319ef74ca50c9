#include "protocol/messages/inventory.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPackageItemInfo::Info()
{
    using M = ZevPackageItemInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemId)}, {2, ZEV_MEMBER(itemType)}, {3, ZEV_MEMBER(count)}, {4, ZEV_MEMBER(price)}, {5, ZEV_MEMBER(rewardItems)},
    };
    static const MessageInfo info = Describe<M>("ZevPackageItemInfo", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevPackageItemInfo::Info};
} // namespace
} // namespace zev
