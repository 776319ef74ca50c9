/*
 * Turns the frame's applied input into widget events by finding the object under a pixel, keeping
 * a record per pointer and notifying the objects concerned. Dispatch walks the input in order and
 * feeds presses, moves and releases into the touch map; a release without a press is ignored.
 * These steps hit-test, update the record and send through Notify, where handlers run at once and
 * may destroy objects. Objects remembered between events are therefore held as handles. Selection,
 * hover and the last click are shared by all pointers. The remaining queries map between pixels
 * and world points and reuse the same hit test.
 */
#include "engine/ui/event_system.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

#include <exception>

namespace zev::ui
{
namespace
{
// Keeps `current` pointing at the touch being delivered, and restores the outer one afterwards.
class CurrentScope
{
public:
    // slot is a reference, so the assignment writes through to the event system's own pointer;
    // previous is read in the initialiser list, before that write.
    CurrentScope(Touch*& slot_, Touch* touch) : slot(slot_), previous(slot_) { slot = touch; }
    ~CurrentScope() { slot = previous; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Touch*& slot;
    Touch* previous;
};

// The counterpart of EventHookSet::Deliver for virtual methods: same kinds and payload fields, but
// no target argument, since the receiver sits on the target. A new kind needs a case in both.
void Call(EventReceiver& r, const UiEvent& e)
{
    switch (e.kind)
    {
    case EventKind::Click:
        r.OnClick();
        break;
    case EventKind::DoubleClick:
        r.OnDoubleClick();
        break;
    case EventKind::Press:
        r.OnPress(e.flag);
        break;
    case EventKind::Hover:
        r.OnHover(e.flag);
        break;
    case EventKind::Select:
        r.OnSelect(e.flag);
        break;
    case EventKind::DragStart:
        r.OnDragStart();
        break;
    case EventKind::Drag:
        r.OnDrag(e.delta);
        break;
    case EventKind::DragOver:
        r.OnDragOver(e.other);
        break;
    case EventKind::DragOut:
        r.OnDragOut(e.other);
        break;
    case EventKind::DragEnd:
        r.OnDragEnd();
        break;
    case EventKind::Drop:
        r.OnDrop(e.other);
        break;
    case EventKind::Scroll:
        r.OnScroll(e.amount);
        break;
    case EventKind::Key:
        r.OnKey(e.key);
        break;
    case EventKind::Submit:
        r.OnSubmit();
        break;
    case EventKind::Input:
        r.OnInput(e.text);
        break;
    }
}
} // namespace

EventSystem::EventSystem(UiSystem& system_) : system(&system_) {}

GameObject* EventSystem::Raycast(Vector2 pixel) const
{
    const auto cameras = system->CamerasByDepth();
    if (cameras.empty())
    {
        // Without a UI camera one world unit is one pixel and the screen's centre is the origin:
        // on a 1280 by 720 screen, pixel (740, 360) becomes (100, 0).
        const Vector3 world{pixel.x - static_cast<float>(system->screenWidth()) / 2.0f,
                            pixel.y - static_cast<float>(system->screenHeight()) / 2.0f, 0};
        return BestCollider(nullptr, world, 0xFFFFFFFFu);
    }
    // The first camera with a hit ends the search, so collider depths are compared within one
    // camera and not across cameras.
    for (const UiCamera* camera : cameras)
        if (GameObject* hit = Raycast(pixel, *camera, 0xFFFFFFFFu))
            return hit;
    return nullptr;
}

GameObject* EventSystem::Raycast(Vector2 pixel, const UiCamera& camera, uint32_t layerMask) const
{
    if (!camera.ContainsPixel(pixel))
        return nullptr;
    if (camera.eventType == EventType::World3D)
    {
        // Models carry physics colliders; the engine camera on the same object casts the ray.
        const Camera* eye = camera.GetComponent<Camera>();
        if (!eye)
            return nullptr;
        // A layer must be in all three masks, so a caller can narrow what the camera picks but not
        // widen it.
        const uint32_t mask = camera.eventMask & camera.EffectiveCullingMask() & layerMask;
        RaycastHit hit;
        if (!Physics::Raycast(eye->ScreenPointToRay(Vector3(pixel)), hit, Physics::Infinity,
                              static_cast<int32_t>(mask)))
            return nullptr;
        return &hit.collider->gameObject();
    }
    return BestCollider(&camera, camera.ScreenToWorldPoint(pixel), layerMask);
}

namespace
{
// A finger touches only what is drawn: a row scrolled out of its list's clip region takes no tap, nor does one
// clipped by a list or a panel further out.
bool InsideEveryClip(const GameObject& object, Vector2 world)
{
    // Starts at the object itself, so a panel on it counts too. One clipping panel that misses the
    // point is enough to refuse the hit.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Panel* panel = t->gameObject().GetComponent<Panel>();
            panel && panel->clips() && !panel->worldClipRect().Contains(world))
            return false;
    return true;
}
} // namespace

// Finds the winner in one pass over the system's colliders. A null camera means that layerMask
// alone decides which layers count.
GameObject* EventSystem::BestCollider(const UiCamera* camera, Vector3 world, uint32_t layerMask) const
{
    GameObject* winner = nullptr;
    int64_t winnerKey = 0;
    for (BoxCollider* c : system->colliders())
    {
        // Containment first: it rejects nearly every collider.
        if (!c->Contains({world.x, world.y}))
            continue;
        GameObject& go = c->gameObject();
        if (!InsideEveryClip(go, {world.x, world.y}))
            continue;
        // The & 31 keeps the shift below 32, since a wider shift of a 32-bit value is undefined.
        // Layer 5 passes when bit 5 of the mask is set.
        if (((layerMask >> (static_cast<uint32_t>(go.layer()) & 31u)) & 1u) == 0)
            continue;
        if (camera && !camera->HandlesLayer(go.layer()))
            continue;
        const int64_t key = c->HitDepth();
        // Equal keys go to the higher instance id, so the winner does not depend on the order of
        // the collider list.
        if (!winner || key > winnerKey || (key == winnerKey && go.InstanceId() > winner->InstanceId()))
        {
            winner = &go;
            winnerKey = key;
        }
    }
    return winner;
}

GameObject* EventSystem::HitTarget(Vector2 pixel)
{
    GameObject* hit = Raycast(pixel);
    // Recorded before the fallback steps in, so a press that just the fallback takes does not
    // count as over the UI. Queries such as IsOnTop call Raycast directly and leave the flag
    // alone.
    lastOverUI = hit != nullptr;
    return hit ? hit : fallbackTarget.Get();
}

void EventSystem::SetSelected(GameObject* object)
{
    GameObject* old = selected.Get();
    if (old == object)
        return;
    // Stored before the notices go out, so a handler of the deselect event already sees the new
    // selection. A null object clears it and sends the deselect alone.
    selected = Handle<GameObject>(object);
    if (old)
    {
        UiEvent e;
        e.kind = EventKind::Select;
        e.flag = false;
        Notify(old, e);
    }
    if (object)
    {
        UiEvent e;
        e.kind = EventKind::Select;
        e.flag = true;
        Notify(object, e);
    }
}

void EventSystem::Notify(GameObject* target, UiEvent event)
{
    // Without a live target nothing goes out, not even to the spy or the global hooks, so callers
    // can pass null for "nobody there".
    if (!target || target->IsDestroyed())
        return;
    event.target = target;
    // The spy or a global hook may destroy the target; the handle tells afterwards whether its
    // components can still be asked for.
    const Handle<GameObject> keep(target);
    try
    {
        if (eventSpy)
            eventSpy(event);
        globalHooks.Deliver(event);
    }
    catch (const std::exception& ex)
    {
        LogError("Exception in a global widget-event hook for " + target->name + ": " + ex.what());
    }
    if (!keep)
        return;
    // Receivers are taken first: a handler may add or destroy components.
    std::vector<Handle<Component>> receivers;
    // EventReceiver is not a Component, so the second cast goes across to the other base of a
    // behaviour that derives from both.
    for (Component* c : target->Components())
        if (dynamic_cast<EventHooks*>(c) || dynamic_cast<EventReceiver*>(c))
            receivers.emplace_back(c);
    for (const auto& h : receivers)
    {
        // A component destroyed by an earlier handler gives null here. One added during the
        // delivery is not in the list and first hears the next event.
        Component* c = h.Get();
        if (!c)
            continue;
        // The try sits inside the loop so that one throwing receiver is logged and the ones after
        // it still get the event.
        try
        {
            if (auto* hooks = dynamic_cast<EventHooks*>(c))
                hooks->Deliver(event);
            else if (auto* r = dynamic_cast<EventReceiver*>(c))
                Call(*r, event);
        }
        catch (const std::exception& ex)
        {
            LogError("Exception in a widget event of " + c->DisplayName() + ": " + ex.what());
        }
    }
}

void EventSystem::Send(GameObject* target, EventKind kind)
{
    UiEvent e;
    e.kind = kind;
    Notify(target, e);
}

void EventSystem::Dispatch()
{
    // Input a handler queues goes to the driver's queue and waits for the next frame; this list stays as it is.
    for (const InputEvent& in : InputDriver::AppliedThisFrame())
    {
        // Used for the mouse cases: other buttons update mousePixel but press and release nothing.
        const bool primary = in.id == 0;
        switch (in.kind)
        {
        case InputEvent::Kind::TouchPress:
            ApplyPress(in.id, PointerKind::Touch, in.value);
            break;
        case InputEvent::Kind::TouchMove:
            ApplyMove(in.id, PointerKind::Touch, in.value);
            break;
        case InputEvent::Kind::TouchRelease:
            ApplyRelease(in.id, PointerKind::Touch, in.value);
            break;
        case InputEvent::Kind::MouseDown:
            mousePixel = in.value;
            if (primary)
                ApplyPress(MouseId, PointerKind::Mouse, in.value);
            break;
        case InputEvent::Kind::MouseUp:
            mousePixel = in.value;
            if (primary)
                ApplyRelease(MouseId, PointerKind::Mouse, in.value);
            break;
        case InputEvent::Kind::MouseMove:
            mousePixel = in.value;
            ApplyMove(MouseId, PointerKind::Mouse, in.value);
            break;
        case InputEvent::Kind::Scroll:
        {
            UiEvent e;
            e.kind = EventKind::Scroll;
            e.amount = in.value.y;
            // For the wheel, in.value holds the amount and no position, so the target is sought
            // where the mouse's last event left the pointer.
            Notify(HitTarget(mousePixel), e);
            break;
        }
        case InputEvent::Kind::KeyDown:
        {
            UiEvent e;
            e.kind = EventKind::Key;
            e.key = static_cast<int32_t>(in.key);
            Notify(selected.Get(), e);
            break;
        }
        case InputEvent::Kind::KeyUp:
            break;
        }
    }
}

void EventSystem::UpdateHover(GameObject* under)
{
    GameObject* old = hovered.Get();
    if (old == under)
        return;
    // Switched first, so a handler of the leave event already sees the new object. Either side may
    // be null, as when the pointer moves off a widget onto empty space, and Notify then drops that
    // half.
    hovered = Handle<GameObject>(under);
    UiEvent e;
    e.kind = EventKind::Hover;
    e.flag = false;
    Notify(old, e);
    e.flag = true;
    Notify(under, e);
}

void EventSystem::ApplyPress(int32_t id, PointerKind kind, Vector2 pixel)
{
    Touch& t = touches[id];
    // Wipes whatever an earlier press under this id left behind, so no old drag or mark carries
    // over.
    t = Touch{};
    t.id = id;
    t.kind = kind;
    t.position = t.startPosition = pixel;
    t.isPressed = true;
    CurrentScope scope(currentTouch, &t);
    GameObject* hit = HitTarget(pixel);
    // Both start at the hit object, which may be the fallback target. pressed stays the same for
    // the whole touch, while current follows the drag.
    t.pressed = Handle<GameObject>(hit);
    t.current = Handle<GameObject>(hit);
    if (kind == PointerKind::Mouse)
        UpdateHover(hit);
    UiEvent e;
    e.kind = EventKind::Press;
    e.flag = true;
    Notify(hit, e);
    SetSelected(hit);
}

void EventSystem::ApplyMove(int32_t id, PointerKind kind, Vector2 pixel)
{
    auto it = touches.find(id);
    // Without a held press a mouse move is plain hovering and a finger move is ignored. While the
    // button is held, hover stays as it was until ApplyRelease updates it.
    if (it == touches.end() || !it->second.isPressed)
    {
        if (kind == PointerKind::Mouse)
            UpdateHover(HitTarget(pixel));
        return;
    }
    Touch& t = it->second;
    CurrentScope scope(currentTouch, &t);
    // Must be taken before position is overwritten, as it is measured from the last position.
    t.delta = pixel - t.position;
    t.position = pixel;
    if (t.delta == Vector2{0, 0})
        return;
    const float threshold = kind == PointerKind::Touch ? touchDragThreshold : mouseDragThreshold;
    GameObject* pressedObject = t.pressed.Get();
    // Distance counts from the press, so small moves add up: at a threshold of 40, moves of 10 in
    // one direction start the drag on the fifth, since 40 is not above 40. The first drag event
    // then carries that last 10, not the whole 50.
    if (pressedObject && !t.dragStarted && (pixel - t.startPosition).magnitude() > threshold)
    {
        t.dragStarted = true;
        Send(pressedObject, EventKind::DragStart);
    }
    // The handle is asked again because the drag start handler may have destroyed the object.
    if (!t.dragStarted || !t.pressed)
        return;
    UiEvent drag;
    drag.kind = EventKind::Drag;
    drag.delta = t.delta;
    Notify(t.pressed.Get(), drag);
    GameObject* under = HitTarget(pixel);
    if (under != t.current.Get())
    {
        UiEvent e;
        e.other = t.pressed.Get();
        e.kind = EventKind::DragOut;
        Notify(t.current.Get(), e);
        e.kind = EventKind::DragOver;
        Notify(under, e);
        t.current = Handle<GameObject>(under);
    }
}

void EventSystem::ApplyRelease(int32_t id, PointerKind kind, Vector2 pixel)
{
    auto it = touches.find(id);
    if (it == touches.end() || !it->second.isPressed)
        return;
    // A release away from the last known position is played as a move first, so a drag that shows
    // up only at the release still starts and reports its delta before it ends.
    if (pixel != it->second.position)
        ApplyMove(id, kind, pixel);
    Touch& t = it->second;
    CurrentScope scope(currentTouch, &t);
    t.isPressed = false;
    GameObject* hit = HitTarget(pixel);
    const Handle<GameObject> pressedObject = t.pressed;
    UiEvent e;
    e.kind = EventKind::Press;
    e.flag = false;
    Notify(pressedObject.Get(), e);
    if (t.dragStarted)
    {
        Send(pressedObject.Get(), EventKind::DragEnd);
        if (hit && hit != pressedObject.Get())
        {
            UiEvent drop;
            drop.kind = EventKind::Drop;
            drop.other = pressedObject.Get();
            Notify(hit, drop);
        }
    }
    // Dragging alone does not rule out a click. With the default mouse limits, a drag above 4 and
    // a click up to 10, a release 6 pixels away on the same object sends both; MarkAsDrag
    // suppresses the click.
    const float threshold = kind == PointerKind::Touch ? touchClickThreshold : mouseClickThreshold;
    if (pressedObject && hit == pressedObject.Get() && !t.markedAsDrag &&
        (pixel - t.startPosition).magnitude() <= threshold)
    {
        Send(hit, EventKind::Click);
        const double now = system->engine().clock().realTime();
        if (lastClicked == pressedObject && now - lastClickTime < static_cast<double>(doubleClickTime))
        {
            Send(pressedObject.Get(), EventKind::DoubleClick);
            // Forgetting the object makes a third quick click start a new pair instead of a second
            // double click.
            lastClicked = nullptr;
        }
        else
        {
            lastClicked = pressedObject;
            lastClickTime = now;
        }
    }
    if (kind == PointerKind::Mouse)
        UpdateHover(hit);
    touches.erase(id);
}

// Uses an id of its own, so the records of held fingers stay as they are. Press and release share
// one pixel, so the distance is 0 and no drag starts.
void EventSystem::TapAt(Vector2 pixel)
{
    ApplyPress(TapId, PointerKind::Touch, pixel);
    ApplyRelease(TapId, PointerKind::Touch, pixel);
}

namespace
{
// The world rect of the object's collider, else its widget; none for a bare object.
std::optional<Rect> WorldRectOf(const GameObject& object)
{
    // The collider comes first because it is what the hit test goes by.
    if (const auto* box = object.GetComponent<BoxCollider>())
        return box->worldRect();
    if (const auto* w = object.GetComponent<Widget>())
        return w->worldRect();
    return std::nullopt;
}

// The centre of the object's collider, else its widget, else its position.
Vector3 WorldCentreOf(const GameObject& object)
{
    Vector3 world = object.transform().position();
    if (const std::optional<Rect> r = WorldRectOf(object))
        world = {(r->xMin + r->xMax) / 2.0f, (r->yMin + r->yMax) / 2.0f, world.z};
    return world;
}

// Points per side of the grid a covered object is tried at; odd, so that the grid holds the centre's row and column.
constexpr int32_t ReachGrid = 7;
} // namespace

bool EventSystem::IsClippedAway(const GameObject& object) const
{
    // The centre alone decides: a row half scrolled out does not count as clipped while its centre
    // is inside.
    const Vector3 world = WorldCentreOf(object);
    return !InsideEveryClip(object, {world.x, world.y});
}

Vector2 EventSystem::ScreenPointOf(const GameObject& object) const
{
    return ScreenPointOf(object, WorldCentreOf(object));
}

Vector2 EventSystem::ScreenPointOf(const GameObject& object, Vector3 world) const
{
    for (const UiCamera* camera : system->CamerasByDepth())
        if (camera->HandlesLayer(object.layer()))
            return camera->WorldToScreenPoint(world);
    // The inverse of the mapping in Raycast: on a 1280 by 720 screen, world (100, 0) gives pixel
    // (740, 360).
    return {world.x + static_cast<float>(system->screenWidth()) / 2.0f,
            world.y + static_cast<float>(system->screenHeight()) / 2.0f};
}

std::optional<Vector2> EventSystem::ReachablePointOf(const GameObject& object) const
{
    // An uncovered object costs one raycast; one covered everywhere costs up to 49 more for the
    // grid.
    if (const Vector2 centre = ScreenPointOf(object); Raycast(centre) == &object)
        return centre;
    const std::optional<Rect> rect = WorldRectOf(object);
    if (!rect)
        return std::nullopt;
    const float z = object.transform().position().z;
    // Cell centres, so that no point lies on the rect's edge, where a neighbour may take the tap as well.
    for (int32_t row = 0; row < ReachGrid; ++row)
        for (int32_t column = 0; column < ReachGrid; ++column)
        {
            // With 7 columns the fractions run from 0.5 / 7, about 0.07, to 6.5 / 7, about 0.93,
            // and column 3 gives exactly the middle. fy is taken down from yMax, so row 0 is the
            // top.
            const float fx = (static_cast<float>(column) + 0.5f) / ReachGrid;
            const float fy = (static_cast<float>(row) + 0.5f) / ReachGrid;
            const Vector3 world{rect->xMin + fx * (rect->xMax - rect->xMin), rect->yMax - fy * (rect->yMax - rect->yMin),
                                z};
            if (const Vector2 pixel = ScreenPointOf(object, world); Raycast(pixel) == &object)
                return pixel;
        }
    return std::nullopt;
}

Vector3 EventSystem::WorldPointOf(Vector2 pixel, int32_t layer) const
{
    for (const UiCamera* camera : system->CamerasByDepth())
        if (camera->HandlesLayer(layer))
            return camera->ScreenToWorldPoint(pixel);
    return {pixel.x - static_cast<float>(system->screenWidth()) / 2.0f,
            pixel.y - static_cast<float>(system->screenHeight()) / 2.0f, 0};
}

bool EventSystem::Tap(GameObject& object)
{
    const Vector2 p = ScreenPointOf(object);
    // Asked before the tap, whose handlers may move or destroy the object. The tap goes out either
    // way, so whatever covers the object receives it.
    const bool reached = Raycast(p) == &object;
    TapAt(p);
    return reached;
}

bool EventSystem::IsOnTop(const GameObject& object) const
{
    return Raycast(ScreenPointOf(object)) == &object;
}

void EventSystem::SimulateClick(GameObject& object)
{
    // If the press handler destroys the object, the later calls get null and send nothing. No
    // touch record is made and the selection is not changed here, unlike in TapAt.
    const Handle<GameObject> keep(object);
    UiEvent e;
    e.kind = EventKind::Press;
    e.flag = true;
    Notify(keep.Get(), e);
    e.flag = false;
    Notify(keep.Get(), e);
    Send(keep.Get(), EventKind::Click);
}

std::vector<Widget*> EventSystem::VisibleWidgets() const
{
    std::vector<Widget*> out;
    for (Widget* w : system->engine().world().FindAllOfType<Widget>())
        if (w->isVisible())
            out.push_back(w);
    return out;
}
} // namespace zev::ui
