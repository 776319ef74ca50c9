#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/shared_records.h"

namespace zev
{
/// One inventory entry as replies carry it (the entries that changed). An empty `itemId` is an empty cell
/// that lists pad a page with.
struct ZevPackageItemInfo final : MessageBase
{
    Text itemId;
    int32_t itemType = 0;
    int32_t count = 0;
    int32_t price = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    /// Copies every field; the reward list object itself is shared, not copied.
    void CopyFrom(const Ref<ZevPackageItemInfo>& sou);
};

/// The whole inventory as one record, built by the facade from its caches.
struct ZevPackagePlayerItems final : MessageBase
{
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "useItem".
struct ZevPackageUseItem final : MessageBase
{
    Text itemId;
    bool isBatchUse = false;
    int32_t useCount = 0;
    Text rewardName; // null unless a reward was chosen from a choose-reward box

    static const MessageInfo& Info();
};

/// Request of "sellItem".
struct ZevPackageSellItem final : MessageBase
{
    Text itemId;
    int32_t sellCount = 0;

    static const MessageInfo& Info();
};

/// Request of "sellItems": several stacks sold whole.
struct ZevPackageSellItems final : MessageBase
{
    List<Text> itemIds = List<Text>::New();

    static const MessageInfo& Info();
};
} // namespace zev
