#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "protocol/messages/chat_bus.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The channel name of a chat group framed as "【name】" (empty inside the frame for an unknown group).
[[nodiscard]] std::string ChatGroupName(int32_t group);
/// The colour format of a chat group (one "{0}"), empty for an unknown group.
[[nodiscard]] std::string ChatGroupColour(int32_t group);

/// One kept chat message: badge, channel and "name: text" line, wrapped at a width that depends on
/// whether a badge shows.
class ZevChatMessageItem final : public ZevListItemBase<Ref<ChatRecord>>
{
public:
    static constexpr int32_t LimitWithoutBadge = 382;
    static constexpr int32_t LimitWithBadge = 338;

    Handle<ui::Label> _msgLabel, _channelLabel, _vipLevel;
    Handle<ui::Sprite> _vipSprite;
    int32_t _limitSize = LimitWithoutBadge;

    void Awake() override;
    void ZevDoBindValue(const Ref<ChatRecord>& record) override;
    /// The sender part before the text: the player's own, a private partner's or "S{zone}.{nick}" in group 2.
    [[nodiscard]] static std::string ZevGetNameStr(const ChatRecord& record);
    /// Draws a VIP badge and its level text into any sprite and label; below 1 both hide.
    static void BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label);

private:
    void ZevBindVipInfo(int32_t vipLevel);
};
} // namespace zev
