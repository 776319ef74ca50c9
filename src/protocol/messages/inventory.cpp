#include "protocol/messages/inventory.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPackageItemInfo::Info()
{
    using M = ZevPackageItemInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::itemId}, {2, &M::itemType}, {3, &M::count}, {4, &M::price}, {5, &M::rewardItems},
    };
    static const MessageInfo info = Describe<M>("ZevPackageItemInfo", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevPackageItemInfo::Info};
} // namespace
} // namespace zev
