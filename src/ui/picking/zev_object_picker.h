#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace zev
{
class Camera;
class GameObject;
class Transform;
namespace ui
{
class UiCamera;
}

/// Turns a tap on a 3D object into that object's callback. A press and the release each need a hit in
/// the 3D scene (not on the same object: the release picks), and neither may land on a widget of the
/// layer "BeforeUILayer" in front of it. A hit on any part of a model picks the model's top object
/// (ZevFindRoot). Reads the primary mouse button, else the first touch. Lives on its owner.
class ZevObjectPicker final : public Behaviour
{
public:
    using Callback = std::function<void(GameObject* picked)>;

    Handle<Camera> mainCam;
    Handle<ui::UiCamera> beforeUICamera;
    /// By the registered object's id.
    std::map<int32_t, std::pair<Handle<GameObject>, Callback>> listener;
    bool isMouseDown = false;

    /// The picker on owner, added when missing, with mainCam set.
    static ZevObjectPicker& ZevCreate(GameObject& owner, Camera* mainCam);
    /// Registers or replaces the object's callback.
    void ZevListen(GameObject& tag, Callback callback);
    void ZevRemove(GameObject& tag);
    /// The UI 3D root's transform, or null.
    [[nodiscard]] static Transform* ZevRoot3D();
    /// The top object above a hit: the child of the UI 3D root, else the outermost ancestor.
    [[nodiscard]] static Transform* ZevFindRoot(Transform* child);

    void Awake() override;
    void Update() override;
    /// No press of the pointer, and no release that ends one over a model.
    [[nodiscard]] bool UpdateIdle() const override;

private:
    [[nodiscard]] bool OnWidgetInFront(Vector2 pixel);
    [[nodiscard]] Transform* Hit3D(Vector2 pixel) const;
};
} // namespace zev
