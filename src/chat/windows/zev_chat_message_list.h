/*
 * A list of chat records that adds only its row template's name and its row component to what
 * ZevListBase does.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/chat_bus.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;

class ZevChatMessageList final : public ZevListBase<Ref<ChatRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ChatMessage"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
