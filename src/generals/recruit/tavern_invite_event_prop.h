#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct TavernItem;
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
} // namespace zev
