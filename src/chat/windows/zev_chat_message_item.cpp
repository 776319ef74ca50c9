/*
 * Turns a kept chat record into a row with a VIP badge, a channel name and the coloured line with
 * its sender. ZevDoBindValue drives it: it sets the badge first, which also picks the width limit,
 * then builds the text from the sender part and the content, and last measures the label to decide
 * on wrapping. Texts and colours come from keys passed to L, chosen by chat group or VIP level.
 * Awake has to run first, since it fills the widget handles.
 */
#include "chat/windows/zev_chat_message_item.h"

#include "api/zev_http_wrapper.h"
#include "chat/windows/chat_row_widgets.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
using chat_rows::Framed;
using chat_rows::L;

struct GroupTexts
{
    const char* name;
    const char* colour;
};

const GroupTexts* TextsOf(int32_t group)
{
    static const GroupTexts table[] = {
        {"chat_nativeServer", "color_Native"}, {"chat_world", "color_World"}, {"chat_legion", "color_Legion"},
        {"chat_privateChat", "color_Private"}, {"chat_bapin", "color_Vip"},   {"chat_system", "color_System"},
        {"chat_system", "color_System"},
    };
    // Groups count from 1, so group 2 reads row 1, chat_world; 0 or 8 falls outside and gives
    // null. Groups 6 and 7 share the system texts.
    return group >= 1 && group <= 7 ? &table[group - 1] : nullptr;
}

std::string ApplyColour(const std::string& format, const std::string& text)
{
    // A group without a colour format loses its text altogether, not just its colour.
    if (format.empty())
        return std::string();
    return Format(NullableView(format), {FormatArg(text)});
}
} // namespace

std::string ChatGroupName(int32_t group)
{
    const GroupTexts* t = TextsOf(group);
    return Framed(t ? L(t->name) : std::string());
}

std::string ChatGroupColour(int32_t group)
{
    const GroupTexts* t = TextsOf(group);
    return t ? L(t->colour) : std::string();
}

void ZevChatMessageItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _msgLabel = At(labels->labels, 0);
        _channelLabel = At(labels->labels, 1);
        _vipLevel = At(labels->labels, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        _vipSprite = At(sprites->sprites, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onBtnZevClick = At(clicks->onClickWrappers, 0);
}

void ZevChatMessageItem::BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label)
{
    ui::Sprite* badge = sprite.Get();
    ui::Label* text = label.Get();
    const bool show = vipLevel >= 1;
    if (badge)
        badge->gameObject().SetActive(show);
    if (text)
        text->gameObject().SetActive(show);
    if (!show)
        return;
    // The colour steps at 11 and 18, the sprite below also at 6: levels 5 and 6 share a colour but
    // not a sprite, and 18 gives ui_lt_vip18.
    const char* key = vipLevel <= 10   ? "chat_vipLevelColor1"
                      : vipLevel <= 17 ? "chat_vipLevelColor2"
                                       : "chat_vipLevelColor3";
    std::string spriteName = vipLevel <= 5    ? "ui_lt_tong"
                             : vipLevel <= 10 ? "ui_lt_yin"
                             : vipLevel <= 17 ? "ui_lt_jin"
                                              : "ui_lt_vip" + std::to_string(vipLevel);
    if (text)
        text->SetText(Format(NullableView(L(key)), {FormatArg(vipLevel)}));
    if (badge)
    {
        // MakePixelPerfect sizes the badge by its sprite, so the name is set first.
        badge->spriteName = spriteName;
        badge->MakePixelPerfect();
    }
}

void ZevChatMessageItem::ZevBindVipInfo(int32_t level)
{
    BindMsgVIPInfo(level, _vipSprite, _vipLevel);
    const bool badge = level >= 1;
    _limitSize = badge ? LimitWithBadge : LimitWithoutBadge;
    // The badge takes its room from the text: the label sits 46 units further right and its limit
    // is 44 smaller.
    if (ui::Label* label = _msgLabel.Get())
        label->gameObject().transform().SetLocalPosition(Vector3(badge ? -104.0f : -150.0f, 10.0f, 0.0f));
}

std::string ZevChatMessageItem::ZevGetNameStr(const ChatRecord& record)
{
    const ChatContent& c = *record.content;
    const bool isPrivate = record.chatType == ChatGroup::ChatGroup_Private;
    bool mine = false;
    if (auto* facade = kit::Facade())
    {
        const auto& me = facade->ZevPlayerInfo();
        // The id alone is not enough: a player with the same id in another zone counts as someone
        // else. Without player info no line counts as the player's own.
        mine = me && c.playerId == me->playerId && c.zone == facade->ZevServerDbName();
    }
    if (mine)
        return isPrivate
                   ? Format(NullableView(L("chat_MyVoiceContent_privateChat")), {FormatArg(c.friendNickName.str())})
                   : L("chat_MyVoiceContent_channel");
    if (isPrivate)
        return Format(NullableView(L("chat_OtherVoiceContent_privateChat")), {FormatArg(c.nickName.str())});
    std::string nick = c.nickName.str();
    // Zone 3 and nick Liu give S3.Liu.
    if (record.chatType == ChatGroup::ChatGroup_AllZone)
        nick = "S" + c.zone.str() + "." + nick;
    return Format(NullableView(L("chat_OtherVoiceContent_channel")), {FormatArg(nick)});
}

void ZevChatMessageItem::ZevDoBindValue(const Ref<ChatRecord>& record)
{
    if (!record || !record->content)
        return;
    const int32_t group = record->chatType;
    ZevBindVipInfo(record->content->vipLevel);
    const std::string colour = ChatGroupColour(group);
    if (ui::Label* channel = _channelLabel.Get())
        channel->SetText(ApplyColour(colour, ChatGroupName(group)));
    ui::Label* label = _msgLabel.Get();
    if (!label)
        return;
    const bool system = group == ChatGroup::ChatGroup_SystemZone || group == ChatGroup::ChatGroup_SystemAll;
    std::string text = (system ? std::string() : ZevGetNameStr(*record)) + record->content->content.str();
    // Zone system lines keep their text as it came, while those of the other system group still
    // get the group's colour.
    if (group != ChatGroup::ChatGroup_SystemZone)
        text = ApplyColour(colour, text);
    // A row may be bound again, and an earlier long text leaves the label at a fixed width. Free
    // lifts that, so that width() below measures the new text unwrapped.
    label->SetOverflow(ui::Overflow::Free);
    label->SetText(text);
    // A width equal to the limit wraps too.
    if (label->width() >= _limitSize)
    {
        label->SetOverflow(ui::Overflow::GrowHeight);
        label->SetWidth(_limitSize);
    }
}

ZEV_REGISTER_TYPE(ZevChatMessageItem);
} // namespace zev
