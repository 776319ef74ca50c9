/*
 * Extends the shared player row with the head and refuse clicks, wrappers 1 and 2; the base must
 * take wrapper 0 for accepting.
 */
#include "social/friends/zev_apply_friend_item_prop.h"

#include "engine/type_registry.h"
#include "ui/template_containers.h"

namespace zev
{

void ZevApplyFriendItemProp::Awake()
{
    ZevPlayerRecordRow::Awake();
    onIconZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 1);
    onRefuseZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 2);
}

ZEV_REGISTER_TYPE(ZevApplyFriendItemProp);
} // namespace zev
