#include "protocol/messages/inventory.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPackageItemInfo::Info()
{
    using M = ZevPackageItemInfo;
    static const MessageInfo info = Describe<M>("ZevPackageItemInfo", {
        Field(1, &M::itemId),
        Field(2, &M::itemType),
        Field(3, &M::count),
        Field(4, &M::price),
        Field(5, &M::rewardItems),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevPackageItemInfo::Info};
} // namespace
} // namespace zev
