#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/multicast.h"

namespace zev
{
class GameObject;
namespace ui
{
class UiCamera;
}
} // namespace zev

namespace zev::ui2
{
class RectBox;

/// A pointer click as the second UI system reports it: the pixel (from the bottom left) and the
/// camera of the press, null for a screen overlay (pixels are world units then).
struct PointerEventData
{
    Vector2 position;
    Handle<ui::UiCamera> pressCamera;
};

/// Components that receive pointer clicks on their object.
class PointerClickHandler
{
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Delivers a click to the pointer-click handlers of an active object, in component order
/// (the stand-in for the system's raycast; tests and screens call it).
void SendPointerClick(GameObject& target, const PointerEventData& eventData);

/// The pixel in the rect's local space through the camera (or as world units without one). The
/// stand-in's planes all face the camera, so it always succeeds.
bool ScreenToLocalInRect(const RectBox& rect, Vector2 screenPoint, const ui::UiCamera* camera, Vector2& localPoint);

/// Something pressable with an interactable flag.
class Selectable : public Behaviour
{
public:
    [[nodiscard]] bool interactable() const { return interactableFlag; }
    void SetInteractable(bool value) { interactableFlag = value; }
    /// Active, enabled and interactable.
    [[nodiscard]] bool IsInteractable() const { return interactableFlag && isActiveAndEnabled(); }

private:
    bool interactableFlag = true;
};

/// A button: a click while interactable raises onClick.
class UiButton : public Selectable, public PointerClickHandler
{
public:
    ui::Multicast<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    /// A click without a pointer (keyboard submit, tests).
    void Press();
};
} // namespace zev::ui2
