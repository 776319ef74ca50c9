/*
 * Names the row template for a list of blocked players and leaves the rest of the list's work to
 * ZevListBase.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/chat.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;

class ZevChatBlockPlayerList final : public ZevListBase<Ref<ZevNewBlockPlayer>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_chatblockplayer"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
