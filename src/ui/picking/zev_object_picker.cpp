/*
 * Polls the pointer once per frame and runs the callback registered for the tapped model. Update
 * takes a press or release edge from ReadPointer; a press only records in isMouseDown whether the
 * scene was hit, and the release that follows casts a new ray. That second hit climbs through
 * ZevFindRoot to a top object, whose instance id is the key into listener. UpdateIdle repeats the
 * pointer test without side effects, so its condition must stay in step with the early returns of
 * Update.
 */
#include "ui/picking/zev_object_picker.h"

#include "engine/game_object.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "ui/ui3d/ui3d_manager.h"

namespace zev
{
namespace
{
enum class PointerEdge : uint8_t
{
    None,
    Down,
    Up,
};

/// What the primary pointer did this frame, and where.
PointerEdge ReadPointer(Vector2& pixel)
{
    // The mouse is asked first, so touches count only in frames without a mouse edge. The pixel is
    // meaningful only when the result is not None.
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0))
    {
        const Vector3 at = Input::mousePosition();
        pixel = {at.x, at.y};
        return Input::GetMouseButtonDown(0) ? PointerEdge::Down : PointerEdge::Up;
    }
    if (TouchInput::touchCount() > 0)
    {
        const Touch first = TouchInput::GetTouch(0);
        pixel = first.position;
        if (first.phase == TouchPhase::Began)
            return PointerEdge::Down;
        if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled)
            return PointerEdge::Up;
    }
    return PointerEdge::None;
}
} // namespace

ZevObjectPicker& ZevObjectPicker::ZevCreate(GameObject& owner, Camera* mainCam)
{
    ZevObjectPicker* picker = owner.GetComponent<ZevObjectPicker>();
    if (!picker)
        picker = &owner.AddComponent<ZevObjectPicker>();
    // Set on each call, so calling again for the same owner swaps the camera. A null camera
    // empties the handle, and Hit3D then finds nothing.
    picker->mainCam = mainCam ? Handle<Camera>(*mainCam) : Handle<Camera>();
    return *picker;
}

void ZevObjectPicker::ZevListen(GameObject& tag, Callback callback)
{
    listener[tag.InstanceId()] = {Handle<GameObject>(tag), std::move(callback)};
}

void ZevObjectPicker::ZevRemove(GameObject& tag)
{
    listener.erase(tag.InstanceId());
}

Transform* ZevObjectPicker::ZevRoot3D()
{
    UI3DManager* root = UI3DManager::instance();
    return root ? &root->transform() : nullptr;
}

Transform* ZevObjectPicker::ZevFindRoot(Transform* child)
{
    const Transform* root3D = ZevRoot3D();
    // With root3D > model > arm, a hit on arm returns model. Without a UI 3D root the climb ends
    // at the parentless ancestor, and a null child gives null.
    for (Transform* t = child; t; t = t->parent())
        if (!t->parent() || t->parent() == root3D)
            return t;
    return nullptr;
}

void ZevObjectPicker::Awake()
{
    // Callbacks registered before Awake are dropped here, so ZevListen has to come after it.
    listener.clear();
    if (GameObject* camera = gameObject().world().Find("Before3DUICamera"))
        if (auto* ui = camera->GetComponent<ui::UiCamera>())
            beforeUICamera = Handle<ui::UiCamera>(*ui);
}

bool ZevObjectPicker::OnWidgetInFront(Vector2 pixel)
{
    ui::UiSystem* system = ui::UiSystem::Current();
    const ui::UiCamera* camera = beforeUICamera.Get();
    const int32_t layer = LayerMask::NameToLayer("BeforeUILayer");
    // The layer test must precede the shift, because shifting by a negative count is undefined. If
    // a part is missing, no widget blocks the tap.
    if (!system || !camera || layer < 0)
        return false;
    return system->events().Raycast(pixel, *camera, 1u << layer) != nullptr;
}

Transform* ZevObjectPicker::Hit3D(Vector2 pixel) const
{
    const Camera* camera = mainCam.Get();
    if (!camera)
        return nullptr;
    RaycastHit hit;
    // The camera's culling mask limits hits to the layers it draws.
    if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(pixel)), hit, Physics::Infinity, camera->cullingMask))
        return nullptr;
    return hit.transform();
}

void ZevObjectPicker::Update()
{
    Vector2 pixel;
    const PointerEdge edge = ReadPointer(pixel);
    if (edge == PointerEdge::Down)
    {
        if (OnWidgetInFront(pixel))
            return;
        isMouseDown = Hit3D(pixel) != nullptr;
        return;
    }
    if (edge != PointerEdge::Up || !isMouseDown)
        return;
    // Cleared on a release over a widget too: a later release must not pick for an older press.
    isMouseDown = false;
    if (OnWidgetInFront(pixel))
        return;
    Transform* top = ZevFindRoot(Hit3D(pixel));
    if (!top)
        return;
    const auto at = listener.find(top->gameObject().InstanceId());
    // An empty std::function would throw when called, so it is skipped like an unknown id or an
    // empty handle.
    if (at == listener.end() || !at->second.first || !at->second.second)
        return;
    const Callback callback = at->second.second; // the callback may remove itself
    callback(&top->gameObject());
}

bool ZevObjectPicker::UpdateIdle() const
{
    Vector2 pixel;
    const PointerEdge edge = ReadPointer(pixel);
    // A press always needs Update for its raycasts; a release needs it only while isMouseDown is
    // set.
    return edge == PointerEdge::None || (edge == PointerEdge::Up && !isMouseDown);
}

ZEV_REGISTER_TYPE(ZevObjectPicker);
} // namespace zev
