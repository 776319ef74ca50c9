#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/shared_records.h"

namespace zev
{
/// One inventory entry as replies carry it (the entries that changed).
struct ZevPackageItemInfo final : MessageBase
{
    Text itemId;
    int32_t itemType = 0;
    int32_t count = 0;
    int32_t price = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};
} // namespace zev
