/*
 * Delivers pointer clicks to the handlers on an object, converts screen points to a rect's local
 * space, and sends a button's clicks through the same check as a press without a pointer.
 */
#include "engine/ui2/selectable.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/root.h"
#include "engine/ui2/rect_box.h"

namespace zev::ui2
{
void SendPointerClick(GameObject& target, const PointerEventData& eventData)
{
    if (!target.activeInHierarchy())
        return;
    // Handles are collected before the first call and resolved again at delivery, so a handler
    // that changes the object's components can't break the loop.
    std::vector<Handle<Component>> receivers;
    for (Component* c : target.Components())
        if (dynamic_cast<PointerClickHandler*>(c))
            receivers.emplace_back(c);
    for (const Handle<Component>& r : receivers)
        if (auto* handler = dynamic_cast<PointerClickHandler*>(r.Get()))
            handler->OnPointerClick(eventData);
}

bool ScreenToLocalInRect(const RectBox& rect, Vector2 screenPoint, const ui::UiCamera* camera, Vector2& localPoint)
{
    // Without a camera the pixel becomes a world point at z 0.
    const Vector3 world = camera ? camera->ScreenToWorldPoint(screenPoint) : Vector3{screenPoint.x, screenPoint.y, 0};
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

void UiButton::OnPointerClick(const PointerEventData& eventData)
{
    (void)eventData;
    Press();
}

void UiButton::Press()
{
    if (IsInteractable())
        onClick();
}

ZEV_REGISTER_TYPE_AS(UiButton, "ui2.Button");
} // namespace zev::ui2
