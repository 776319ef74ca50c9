#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/color.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui
class OnClickWrapper;
class Localization;
namespace Client::Library
{
class ChatManager;
}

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

class ZevChatMessageList final : public ZevListBase<Ref<ChatRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ChatMessage"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One blocked player: the head icon and the nickname.
class ZevChatBlockPlayerItem final : public ZevListItemBase<Ref<ZevNewBlockPlayer>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> playerName;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevNewBlockPlayer>& player) override;
};

class ZevChatBlockPlayerList final : public ZevListBase<Ref<ZevNewBlockPlayer>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_chatblockplayer"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One line of the polled chat screen ("ui_win_chat_detail_left"), labelled by the server-side channel numbering.
class ZevChatRowProp final : public Behaviour
{
public:
    using HeadClick = std::function<void(const Ref<ZevChatDetail>&, Vector3 worldPosition)>;

    Handle<ui::Label> content, sender;
    Ref<ZevChatDetail> chatDetail;
    HeadClick onHeadZevClick;
    Handle<OnClickWrapper> onClickWrapper;

    void Awake() override;
    void ZevBindValue(const Ref<ZevChatDetail>& detail, bool isMySpeak, ZevNewChatType type, HeadClick onHeadClick);
    /// The bound line's sender id; empty with nothing bound.
    [[nodiscard]] Text ZevSenderId() const;
    void OnClick(Handle<GameObject> clicked);
};

/// Press-to-talk: calls its start action on press and its end action on release, with the tip's look
/// switched between idle and pressed. Nothing in the client attaches it or sets its actions.
class ZevChatPressHelper final : public Behaviour
{
public:
    std::function<void(GameObject&)> OnPressStartRecordAction, OnPressEndRecordAction;
    Handle<GameObject> _bg;
    Handle<ui::Label> _tips;
    ui::Color _green = ui::Color(177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1.0f);
    ui::Color _black = ui::Color(226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1.0f);

    void Start() override;
    void ZevOnPointerDown();
    void ZevOnPointerUp();

private:
    void ShowLook(bool pressed);
};
} // namespace zev
