/*
 * Ties the message list to its row type: the row's chat message item comes from Ensure and goes
 * back as a Component.
 */
#include "chat/windows/zev_chat_message_list.h"

#include "chat/windows/chat_row_widgets.h"
#include "chat/windows/zev_chat_message_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using chat_rows::Ensure;

Component& ZevChatMessageList::EnsureItem(GameObject& row)
{
    return Ensure<ZevChatMessageItem>(row);
}

ZEV_REGISTER_TYPE(ZevChatMessageList);
} // namespace zev
