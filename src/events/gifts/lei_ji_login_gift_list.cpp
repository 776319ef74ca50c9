/*
 * Copies the list's VIP level onto a row, which reads it when judging its claim button.
 */
#include "events/gifts/lei_ji_login_gift_list.h"

#include "engine/type_registry.h"
#include "protocol/messages/signin.h"

namespace zev
{
void LeiJiLoginGiftList::PrepareCell(const Ref<ZevLeiJiLoginGiftItem>& /*val*/, LeiJiLoginGiftProp& item)
{
    item.ZevVipLevel = ZevVipLevel;
}

ZEV_REGISTER_TYPE(LeiJiLoginGiftList);
} // namespace zev
