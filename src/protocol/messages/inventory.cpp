/*
 * Describes the inventory messages to the protocol layer. Each `Info()` builds one descriptor from
 * a table pairing a field number with a member, keeps it for the life of the program and returns
 * that same object on later calls. The registrar at the end takes the addresses of these
 * functions, so a message needs both its `Info()` and an entry there. Field values live in the
 * structs; the descriptors hold no message data.
 */
#include "protocol/messages/inventory.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPackageItemInfo::Info()
{
    using M = ZevPackageItemInfo;
    // Declared before `info` because `Describe` reads it, and static so that the table lives as
    // long as the descriptor.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemId)}, {2, ZEV_MEMBER(itemType)},    {3, ZEV_MEMBER(count)},
        {4, ZEV_MEMBER(price)},  {5, ZEV_MEMBER(rewardItems)},
    };
    static const MessageInfo info = Describe<M>("ZevPackageItemInfo", fields);
    return info;
}

void ZevPackageItemInfo::CopyFrom(const Ref<ZevPackageItemInfo>& sou)
{
    // A null source leaves the target exactly as it was, not cleared.
    if (!sou)
        return;
    itemId = sou->itemId;
    itemType = sou->itemType;
    count = sou->count;
    price = sou->price;
    // After this, adding a reward through either record shows up in both.
    rewardItems = sou->rewardItems;
}

const MessageInfo& ZevPackagePlayerItems::Info()
{
    using M = ZevPackagePlayerItems;
    // `items` is the one entry in these tables marked `field::Optional`.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(items), field::Optional},
    };
    static const MessageInfo info = Describe<M>("ZevPackagePlayerItems", fields);
    return info;
}

const MessageInfo& ZevPackageUseItem::Info()
{
    using M = ZevPackageUseItem;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(isBatchUse)},
        {3, ZEV_MEMBER(useCount)},
        {4, ZEV_MEMBER(rewardName)},
    };
    static const MessageInfo info = Describe<M>("ZevPackageUseItem", fields);
    return info;
}

const MessageInfo& ZevPackageSellItem::Info()
{
    using M = ZevPackageSellItem;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(sellCount)},
    };
    static const MessageInfo info = Describe<M>("ZevPackageSellItem", fields);
    return info;
}

const MessageInfo& ZevPackageSellItems::Info()
{
    using M = ZevPackageSellItems;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemIds)},
    };
    static const MessageInfo info = Describe<M>("ZevPackageSellItems", fields);
    return info;
}

namespace inventory_records
{
// Runs during static initialisation; the function-local statics make the order against other
// files' globals harmless.
const MessageRegistrar registrar{&ZevPackageItemInfo::Info, &ZevPackagePlayerItems::Info, &ZevPackageUseItem::Info,
                                 &ZevPackageSellItem::Info, &ZevPackageSellItems::Info};
} // namespace inventory_records
} // namespace zev
