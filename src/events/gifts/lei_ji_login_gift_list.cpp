#include "events/gifts/lei_ji_login_gift_list.h"

#include "engine/type_registry.h"
#include "events/gifts/lei_ji_login_gift_prop.h"
#include "protocol/messages/signin.h"

namespace zev
{
Component& LeiJiLoginGiftList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<LeiJiLoginGiftProp>())
        return *item;
    return row.AddComponent<LeiJiLoginGiftProp>();
}

void LeiJiLoginGiftList::ZevBindValue(const Ref<ZevLeiJiLoginGiftItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<LeiJiLoginGiftProp>())
        item->ZevVipLevel = ZevVipLevel;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(LeiJiLoginGiftList);
} // namespace zev
