/*
 * Extends the shared player row with its second click area, taken from wrapper 1; the base uses
 * wrapper 0.
 */
#include "social/friends/zev_add_friend_item_prop.h"

#include "engine/type_registry.h"
#include "ui/template_containers.h"

namespace zev
{

void ZevAddFriendItemProp::Awake()
{
    ZevPlayerRecordRow::Awake();
    onDetailZevClick = At(gameObject(), &OnClickContainer::onClickWrappers, 1);
}

ZEV_REGISTER_TYPE(ZevAddFriendItemProp);
} // namespace zev
