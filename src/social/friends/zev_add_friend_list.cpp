#include "social/friends/zev_add_friend_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/friends/zev_add_friend_item_prop.h"

namespace zev
{
using detail::RowOf;

Component& ZevAddFriendList::EnsureItem(GameObject& row)
{
    return RowOf<ZevAddFriendItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevAddFriendList);
} // namespace zev
