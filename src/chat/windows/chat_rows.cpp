/*
 * Fills the rows of the chat message list, the block list and the chat screen, and drives the
 * press-to-talk button. Awake or Start picks widgets out of the object's containers by position,
 * and later calls write into those that were found, so a bind made before that step finds no
 * widgets. Channel names and colours are chosen by a channel number. Clicks and presses go out
 * through callbacks.
 */
#include "chat/windows/chat_rows.h"

#include "api/zev_http_wrapper.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{
namespace
{
// Gives an empty handle past the end, so a template with fewer widgets leaves the field unset and
// the Get() checks skip it later.
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

template <class T> T& Ensure(GameObject& object)
{
    if (T* existing = object.GetComponent<T>())
        return *existing;
    return object.AddComponent<T>();
}

std::string L(const char* key)
{
    return Localization::Localize(Text(key)).str();
}

std::string Framed(const std::string& name)
{
    return "【" + name + "】";
}

ui::Color Rgb(int r, int g, int b)
{
    return ui::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

struct GroupTexts
{
    const char* name;
    const char* colour;
};

// Groups count from 1, so group 1 reads table[0] and group 5 reads "chat_bapin". Groups 6 and 7
// share the system texts. Other numbers give null, which callers must handle.
const GroupTexts* TextsOf(int32_t group)
{
    static const GroupTexts table[] = {
        {"chat_nativeServer", "color_Native"}, {"chat_world", "color_World"}, {"chat_legion", "color_Legion"},
        {"chat_privateChat", "color_Private"}, {"chat_bapin", "color_Vip"},   {"chat_system", "color_System"},
        {"chat_system", "color_System"},
    };
    return group >= 1 && group <= 7 ? &table[group - 1] : nullptr;
}

// An empty format gives an empty string, not the uncoloured text.
std::string ApplyColour(const std::string& format, const std::string& text)
{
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

// Message row.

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

// Picks the text colour and the badge picture by separate thresholds: level 8 takes
// chat_vipLevelColor1 with ui_lt_yin, level 12 takes chat_vipLevelColor2 with ui_lt_jin, and level
// 20 takes chat_vipLevelColor3 with ui_lt_vip20. Sprite and label may each be missing.
void ZevChatMessageItem::BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label)
{
    ui::Sprite* badge = sprite.Get();
    ui::Label* text = label.Get();
    const bool show = vipLevel >= 1;
    // Visibility is set before the early return, so binding a level below 1 hides a badge shown by
    // an earlier bind.
    if (badge)
        badge->gameObject().SetActive(show);
    if (text)
        text->gameObject().SetActive(show);
    if (!show)
        return;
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
        badge->spriteName = spriteName;
        badge->MakePixelPerfect();
    }
}

// Sets the width limit as well as the badge, because the message label starts further right
// without one. ZevDoBindValue compares against that limit, so this has to run before the text is
// measured.
void ZevChatMessageItem::ZevBindVipInfo(int32_t level)
{
    BindMsgVIPInfo(level, _vipSprite, _vipLevel);
    const bool badge = level >= 1;
    _limitSize = badge ? LimitWithBadge : LimitWithoutBadge;
    if (ui::Label* label = _msgLabel.Get())
        label->gameObject().transform().SetLocalPosition(Vector3(badge ? -104.0f : -150.0f, 10.0f, 0.0f));
}

// The record's content must not be null. A message counts as the player's own when both id and
// zone match, and a private one then names the friend instead of the sender. In the all-zone
// channel a nick "Ann" from zone "3" becomes "S3.Ann".
std::string ZevChatMessageItem::ZevGetNameStr(const ChatRecord& record)
{
    const ChatContent& c = *record.content;
    const bool isPrivate = record.chatType == ChatGroup::ChatGroup_Private;
    bool mine = false;
    if (auto* facade = ZevHttpWrapper::instance())
    {
        const auto& me = facade->ZevPlayerInfo();
        mine = me && c.playerId == me->playerId && c.zone == facade->ZevserverDbName;
    }
    if (mine)
        return isPrivate
                   ? Format(NullableView(L("chat_MyVoiceContent_privateChat")), {FormatArg(c.friendNickName.str())})
                   : L("chat_MyVoiceContent_channel");
    if (isPrivate)
        return Format(NullableView(L("chat_OtherVoiceContent_privateChat")), {FormatArg(c.nickName.str())});
    std::string nick = c.nickName.str();
    if (record.chatType == ChatGroup::ChatGroup_AllZone)
        nick = "S" + c.zone.str() + "." + nick;
    return Format(NullableView(L("chat_OtherVoiceContent_channel")), {FormatArg(nick)});
}

// Both system groups go without a sender name, but ChatGroup_SystemZone also keeps its text
// uncoloured. A record without content leaves the row as it was.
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
    if (group != ChatGroup::ChatGroup_SystemZone)
        text = ApplyColour(colour, text);
    // The text is first laid out freely so that width() reports its natural width. Text that
    // reaches the limit is then fixed to that width and grows downwards; without the reset, a row
    // wrapped by an earlier bind would be measured in its wrapped form.
    label->SetOverflow(ui::Overflow::Free);
    label->SetText(text);
    if (label->width() >= _limitSize)
    {
        label->SetOverflow(ui::Overflow::GrowHeight);
        label->SetWidth(_limitSize);
    }
}

Component& ZevChatMessageList::EnsureItem(GameObject& row)
{
    return Ensure<ZevChatMessageItem>(row);
}

// Block-list row.

void ZevChatBlockPlayerItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        playerName = At(labels->labels, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onBtnZevClick = At(clicks->onClickWrappers, 0);
}

void ZevChatBlockPlayerItem::ZevDoBindValue(const Ref<ZevNewBlockPlayer>& player)
{
    if (!player)
        return;
    if (ui::Label* name = playerName.Get())
        name->SetText(player->nickName.str());
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), player->head, true);
}

Component& ZevChatBlockPlayerList::EnsureItem(GameObject& row)
{
    return Ensure<ZevChatBlockPlayerItem>(row);
}

// Chat screen row.

void ZevChatRowProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        content = At(labels->labels, 0);
        sender = At(labels->labels, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        onClickWrapper = At(clicks->onClickWrappers, 0);
        if (OnClickWrapper* wrapper = onClickWrapper.Get())
        {
            // The wrapper's callback holds a handle, not a plain pointer, so a click arriving
            // after the row is gone does nothing.
            Handle<ZevChatRowProp> self(*this);
            wrapper->onClick = [self](Handle<GameObject> clicked)
            {
                if (auto* row = self.Get())
                    row->OnClick(clicked);
            };
        }
    }
}

// A null detail is allowed: it is stored and clears the content text.
void ZevChatRowProp::ZevBindValue(const Ref<ZevChatDetail>& detail, bool isMySpeak, ZevNewChatType type,
                                  HeadClick onHeadClick)
{
    chatDetail = detail;
    onHeadZevClick = std::move(onHeadClick);
    struct Channel
    {
        const char* key;
        ui::Color colour;
    };
    // This order differs from the table in TextsOf: type 2 is the legion channel here, while group
    // 2 is the world channel there. The two numbers must not be swapped for each other.
    static const Channel channels[] = {
        {"chat_nativeServer", Rgb(49, 245, 228)}, {"chat_legion", Rgb(248, 214, 49)},
        {"chat_bapin", Rgb(255, 130, 66)},        {"chat_world", Rgb(65, 228, 48)},
        {"chat_privateChat", Rgb(216, 96, 193)},  {"chat_system", Rgb(242, 54, 52)},
    };
    const auto n = static_cast<int32_t>(type);
    const Channel* channel = n >= 1 && n <= 6 ? &channels[n - 1] : nullptr;
    // The player's own lines are cyan whatever the channel; an unknown type falls back to white
    // with empty brackets as its name.
    const ui::Color colour = isMySpeak ? Rgb(0, 255, 255) : channel ? channel->colour : Rgb(255, 255, 255);
    if (ui::Label* s = sender.Get())
    {
        s->SetText(Framed(channel ? L(channel->key) : std::string()));
        s->color = colour;
    }
    if (ui::Label* c = content.Get())
    {
        c->SetText(detail ? detail->sender.str() + ":" + detail->context.str() : std::string());
        c->color = colour;
    }
}

// Can be called before a bind, since a null detail is checked.
Text ZevChatRowProp::ZevSenderId() const
{
    return chatDetail ? chatDetail->senderId : Text("");
}

// Passes on the bound detail with the clicked object's position, or a default Vector3 if that
// object is gone.
void ZevChatRowProp::OnClick(Handle<GameObject> clicked)
{
    Log(LogType::Log, "head click");
    if (!onHeadZevClick)
        return;
    GameObject* object = clicked.Get();
    onHeadZevClick(chatDetail, object ? object->transform().position() : Vector3());
}

// Press to talk.

void ZevChatPressHelper::Start()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        _bg = At(objects->pars, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _tips = At(labels->labels, 0);
    ShowLook(false);
}

void ZevChatPressHelper::ShowLook(bool pressed)
{
    if (ui::Label* tips = _tips.Get())
    {
        tips->color = pressed ? _black : _green;
        tips->SetText(L(pressed ? "chat_release" : "chat_press"));
    }
    if (GameObject* bg = _bg.Get())
        bg->SetActive(pressed);
}

// Without a start action the press is ignored and the look stays released. The action runs before
// the look changes.
void ZevChatPressHelper::ZevOnPointerDown()
{
    if (!OnPressStartRecordAction)
        return;
    OnPressStartRecordAction(gameObject());
    ShowLook(true);
}

// Tests the start action too, so a release is ignored wherever its press was. The end action is
// optional: without it the button still returns to its released look.
void ZevChatPressHelper::ZevOnPointerUp()
{
    if (!OnPressStartRecordAction)
        return;
    if (OnPressEndRecordAction)
        OnPressEndRecordAction(gameObject());
    ShowLook(false);
}

ZEV_REGISTER_TYPE(ZevChatMessageItem);
ZEV_REGISTER_TYPE(ZevChatMessageList);
ZEV_REGISTER_TYPE(ZevChatBlockPlayerItem);
ZEV_REGISTER_TYPE(ZevChatBlockPlayerList);
ZEV_REGISTER_TYPE(ZevChatRowProp);
ZEV_REGISTER_TYPE(ZevChatPressHelper);
} // namespace zev
