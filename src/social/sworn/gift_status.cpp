/*
 * Reads a gift's record, tolerating null.
 */
#include "social/sworn/gift_status.h"

#include "core/parse.h"
#include "protocol/messages/social_records.h"

namespace zev::gift_status
{
bool HasId(const Ref<GiftItem>& gift)
{
    return gift && !gift->giftId.IsNullOrEmpty();
}

// Null, empty and unparsable statuses all become -1, which PreferIcon turns into ui_com_hgd00.
int32_t StatusOf(const Ref<GiftItem>& gift)
{
    if (!gift || gift->status.IsNullOrEmpty())
        return -1;
    return ParseInt32Or(gift->status, -1);
}

std::string PreferIcon(int32_t status)
{
    return "ui_com_hgd0" + std::to_string(status + 1);
}
} // namespace zev::gift_status
