/*
 * Hands an event record to the multicast that matches its kind, and finds or creates the component
 * that holds an object's listeners. Deliver reads just the payload field its kind uses, so a
 * sender can leave the others at their defaults. The event system runs the same routine for its
 * global hooks and for the hooks on a target object.
 */
#include "engine/ui/event_hooks.h"

#include "engine/game_object.h"
#include "engine/ui/property_codecs.h"

namespace zev::ui
{
void EventHookSet::Deliver(const UiEvent& e) const
{
    GameObject* t = e.target;
    switch (e.kind)
    {
    case EventKind::Click:
        onClick(t);
        break;
    case EventKind::DoubleClick:
        onDoubleClick(t);
        break;
    case EventKind::Press:
        onPress(t, e.flag);
        break;
    case EventKind::Hover:
        onHover(t, e.flag);
        break;
    case EventKind::Select:
        onSelect(t, e.flag);
        break;
    case EventKind::DragStart:
        onDragStart(t);
        break;
    case EventKind::Drag:
        onDrag(t, e.delta);
        break;
    case EventKind::DragOver:
        onDragOver(t, e.other);
        break;
    case EventKind::DragOut:
        onDragOut(t, e.other);
        break;
    case EventKind::DragEnd:
        onDragEnd(t);
        break;
    case EventKind::Drop:
        onDrop(t, e.other);
        break;
    case EventKind::Scroll:
        onScroll(t, e.amount);
        break;
    case EventKind::Key:
        onKey(t, e.key);
        break;
    case EventKind::Submit:
        onSubmit(t);
        break;
    case EventKind::Input:
        onInput(t, e.text);
        break;
    }
}

// A second call for the same object returns the component the first one added, so its listeners
// gather in one set.
EventHooks& EventHooks::For(GameObject& object)
{
    if (auto* hooks = object.GetComponent<EventHooks>())
        return *hooks;
    return object.AddComponent<EventHooks>();
}

ZEV_REGISTER_TYPE_AS(EventHooks, "ui.EventHooks");
} // namespace zev::ui
