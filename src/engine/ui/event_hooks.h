#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <string>

namespace zev
{
class GameObject;
}

namespace zev::ui
{
enum class EventKind : uint8_t
{
    Click,
    DoubleClick,
    Press,  ///< flag: pressed or released
    Hover,  ///< flag: entered or left
    Select, ///< flag: selected or not
    DragStart,
    Drag,     ///< delta in pixels
    DragOver, ///< other: the dragged object
    DragOut,  ///< other: the dragged object
    DragEnd,
    Drop,   ///< other: the dragged object
    Scroll, ///< amount
    Key,    ///< key code
    Submit,
    Input, ///< text
};

/// One notification as the event spy and the global hooks see it.
struct UiEvent
{
    EventKind kind = EventKind::Click;
    GameObject* target = nullptr;
    bool flag = false;
    Vector2 delta;
    float amount = 0;
    int32_t key = 0;
    GameObject* other = nullptr;
    std::string text;
};

/// The widget notifications, as virtual steps: a behaviour that derives from this receives the
/// events of its object, in component order, disabled or not (as a message would).
class EventReceiver
{
public:
    virtual ~EventReceiver() = default;
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnPress(bool isPressed) { (void)isPressed; }
    virtual void OnHover(bool isOver) { (void)isOver; }
    virtual void OnSelect(bool selected) { (void)selected; }
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 delta) { (void)delta; }
    virtual void OnDragOver(GameObject* dragged) { (void)dragged; }
    virtual void OnDragOut(GameObject* dragged) { (void)dragged; }
    virtual void OnDragEnd() {}
    virtual void OnDrop(GameObject* dragged) { (void)dragged; }
    virtual void OnScroll(float amount) { (void)amount; }
    virtual void OnKey(int32_t key) { (void)key; }
    virtual void OnSubmit() {}
    virtual void OnInput(const std::string& text) { (void)text; }
};

/// Multicasts for every event kind; each handler gets the object the event is for first.
struct EventHookSet
{
    Multicast<GameObject*> onClick;
    Multicast<GameObject*> onDoubleClick;
    Multicast<GameObject*, bool> onPress;
    Multicast<GameObject*, bool> onHover;
    Multicast<GameObject*, bool> onSelect;
    Multicast<GameObject*> onDragStart;
    Multicast<GameObject*, Vector2> onDrag;
    Multicast<GameObject*, GameObject*> onDragOver;
    Multicast<GameObject*, GameObject*> onDragOut;
    Multicast<GameObject*> onDragEnd;
    Multicast<GameObject*, GameObject*> onDrop;
    Multicast<GameObject*, float> onScroll;
    Multicast<GameObject*, int32_t> onKey;
    Multicast<GameObject*> onSubmit;
    Multicast<GameObject*, std::string> onInput;

    void Deliver(const UiEvent& e) const;
};

/// The listeners of one widget object: EventHooks::For(obj).onClick.Add(...). A component, so it
/// is reached in component order with the object's behaviours.
class EventHooks final : public Component, public EventHookSet
{
public:
    /// The object's hooks, added on first use.
    static EventHooks& For(GameObject& object);
};
} // namespace zev::ui
