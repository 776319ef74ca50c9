#pragma once

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zev
{
class GameObject;
}

namespace zev::ui
{
class UiCamera;
class UiSystem;
class Widget;

enum class PointerKind : uint8_t
{
    Touch,
    Mouse,
};

/// The state of one finger (or the mouse) between its press and its release.
class Touch final
{
public:
    int32_t id = 0;
    PointerKind kind = PointerKind::Touch;
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta; ///< of the last move
    Handle<GameObject> pressed;
    Handle<GameObject> current; ///< under the pointer at the last press or drag move
    bool isPressed = false;
    bool dragStarted = false;

    /// Suppresses the click of this touch (a scroll view that took it over, say).
    void MarkAsDrag() { markedAsDrag = true; }
    [[nodiscard]] bool isMarkedAsDrag() const { return markedAsDrag; }

private:
    friend class EventSystem;
    bool markedAsDrag = false;
};

/// Hit-tests screen points against the live box colliders and turns touches into notifications.
/// It takes the input InputDriver applied in phase 7, in order, after the devices; the Tap helpers act at once.
/// Of the mouse, button 0 is the UI's pointer; the wheel goes to what is under the pointer.
///
/// Hit test: UI cameras by descending depth, among those whose pixel rect holds the point; the
/// enabled colliders on active objects of the camera's eventMask ∩ cullingMask whose world rect holds
/// the point; the highest panel.depth·1000 + widget depth wins, ties to the higher object id. No hit
/// gives the fallback target. Without any UI camera, the screen maps to the world centred on 0.
///
/// Per touch: press sends OnPress(true) to the hit object and selects it; past the drag threshold
/// OnDragStart, then OnDrag(pixel delta) go to the pressed object; release sends OnPress(false),
/// OnDragEnd, OnDrop to another object under the pointer (after a drag), and OnClick when it ends over
/// the pressed object, unmarked, within the click threshold; a second click on it within 0.25 s
/// of real time adds OnDoubleClick. Hover is mouse only; keys go to the selected object.
class EventSystem final
{
public:
    explicit EventSystem(UiSystem& system);

    float touchClickThreshold = 40;
    float touchDragThreshold = 40;
    float mouseClickThreshold = 10;
    float mouseDragThreshold = 4;
    float doubleClickTime = 0.25f; ///< real seconds
    /// Receives what no collider takes.
    Handle<GameObject> fallbackTarget;
    /// See every event first, before the target's own listeners.
    Delegate<void(const UiEvent&)> eventSpy;
    EventHookSet globalHooks;

    /// The object hit at the pixel, without the fallback; null for none. A World3D camera casts a
    /// physics ray through its engine camera against its masks.
    [[nodiscard]] GameObject* Raycast(Vector2 pixel) const;
    /// The same through one camera only, among the layers of layerMask it handles.
    [[nodiscard]] GameObject* Raycast(Vector2 pixel, const UiCamera& camera, uint32_t layerMask) const;
    /// Whether the last pointer event landed on a collider (the 3D picker ignores such presses).
    [[nodiscard]] bool IsOverUI() const { return lastOverUI; }
    [[nodiscard]] GameObject* selectedObject() const { return selected.Get(); }
    void SetSelected(GameObject* object);
    [[nodiscard]] GameObject* hoveredObject() const { return hovered.Get(); }
    /// The touch whose events are being delivered, or null outside a delivery.
    [[nodiscard]] Touch* CurrentTouch() const { return currentTouch; }

    // Test helpers, acting at once.
    /// A press and release at the pixel, through the hit test.
    void TapAt(Vector2 pixel);
    /// A tap at the centre of the object's collider (or widget); false when something else took it.
    bool Tap(GameObject& object);
    /// Press, release and click straight to the object, past any blocker.
    void SimulateClick(GameObject& object);
    /// The pixel at the centre of the object's collider, else its widget, else its position.
    [[nodiscard]] Vector2 ScreenPointOf(const GameObject& object) const;
    /// The world point under the pixel, through the first UI camera that handles the layer.
    [[nodiscard]] Vector3 WorldPointOf(Vector2 pixel, int32_t layer) const;
    /// Whether a tap at the object's centre would reach it.
    [[nodiscard]] bool IsOnTop(const GameObject& object) const;
    /// The first pixel where a tap would reach the object: its centre, else the first of a fixed grid over its
    /// collider's (else its widget's) rect, row by row from the top left; none when something covers all of them.
    [[nodiscard]] std::optional<Vector2> ReachablePointOf(const GameObject& object) const;
    /// Whether a clip region the object lies in hides its centre, as a list hides a row scrolled out of its view.
    [[nodiscard]] bool IsClippedAway(const GameObject& object) const;
    /// The visible widgets of the world, by id.
    [[nodiscard]] std::vector<Widget*> VisibleWidgets() const;

    /// Sends the event to the spy, the global hooks, then the target's components in order.
    void Notify(GameObject* target, UiEvent event);
    /// Phase 7: hands on what the input driver applied this frame.
    void Dispatch();

private:
    /// The pixel of a world point, through the first UI camera that handles the object's layer.
    [[nodiscard]] Vector2 ScreenPointOf(const GameObject& object, Vector3 world) const;
    [[nodiscard]] GameObject* BestCollider(const UiCamera* camera, Vector3 world, uint32_t layerMask) const;
    static constexpr int32_t MouseId = -1;
    static constexpr int32_t TapId = -100;

    GameObject* HitTarget(Vector2 pixel);
    void ApplyPress(int32_t id, PointerKind kind, Vector2 pixel);
    void ApplyMove(int32_t id, PointerKind kind, Vector2 pixel);
    void ApplyRelease(int32_t id, PointerKind kind, Vector2 pixel);
    void UpdateHover(GameObject* under);
    void Send(GameObject* target, EventKind kind);

    UiSystem* system;
    Vector2 mousePixel; // where the mouse's last event put the pointer
    std::map<int32_t, Touch> touches;
    Touch* currentTouch = nullptr;
    Handle<GameObject> selected;
    Handle<GameObject> hovered;
    Handle<GameObject> lastClicked;
    double lastClickTime = -1;
    bool lastOverUI = false;
};
} // namespace zev::ui
