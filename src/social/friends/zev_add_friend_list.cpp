/*
 * Registers the candidate list type; its behaviour comes from ListOf.
 */
#include "social/friends/zev_add_friend_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevAddFriendList);
} // namespace zev
