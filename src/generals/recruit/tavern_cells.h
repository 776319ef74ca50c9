#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct TavernItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One tavern visitor: head, frame, name and description, and the chat button. Parts from the cell's
/// containers: labels 0 name, 1 description, 2 chat caption; sprites 0 head, 1 frame; object 0 the
/// chat button; click wrapper 0.
class TavernInviteEventProp final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<TavernItem>&)>;

    Handle<ui::Label> lbName, lbDesc, lbChat;
    Handle<ui::Sprite> head, frame;
    Handle<GameObject> chatBtn;
    Handle<OnClickWrapper> click;
    Ref<TavernItem> item;
    ClickAction action;

    void Awake() override;
    /// A visitor without a reward name hides the cell.
    void ZevBindValue(const Ref<TavernItem>& value, ClickAction talkClickAction);
    void ZevOnClickEvent(Handle<GameObject> obj);
};

/// The chat panel's reward: a general's head and name, or the trader's item, whose description shows
/// while the cell is pressed. Parts: label 0 name; sprites 0 head, 1 frame.
class TavernChatRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Sprite> head, frame;
    Ref<TavernItem> item;
    int32_t depth = -1; // the description's panel depth, fixed on first use

    void Awake() override;
    void ZevBindValue(const Ref<TavernItem>& eventItem);
    void OnPress(bool isPressed) override;
};
} // namespace zev
