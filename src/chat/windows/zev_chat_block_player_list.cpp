/*
 * Ties the block list to its row type: EnsureItem obtains the row's block player item through
 * Ensure and returns it as a Component.
 */
#include "chat/windows/zev_chat_block_player_list.h"

#include "chat/windows/chat_row_widgets.h"
#include "chat/windows/zev_chat_block_player_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using chat_rows::Ensure;

Component& ZevChatBlockPlayerList::EnsureItem(GameObject& row)
{
    return Ensure<ZevChatBlockPlayerItem>(row);
}

ZEV_REGISTER_TYPE(ZevChatBlockPlayerList);
} // namespace zev
