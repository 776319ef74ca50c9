#pragma once

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <string>
#include <string_view>

namespace zev
{
class Camera;
class Transform;
class ZevHudTitleBase;

/// The name bar of one target: one title instance (its child) that stays hidden after each bind, shows
/// on UpdateValue, and each frame hides or follows the target as its kind says. Owned by HudTitleManager.
class HudTitle final : public Behaviour
{
public:
    using Pars = List<Variant>;

    bool disableIfInvisible = true;
    Handle<Transform> target;
    Handle<Camera> gameCamera;
    Handle<Camera> uiCamera;
    bool mIsVisible = false;
    Handle<ZevHudTitleBase> title;
    float height = 0;

    /// Replaces the title with a new instance of titleName carrying the kind itemType, bound to pars.
    void BindObject(Camera* targetCamera, Camera* hudCamera, const std::string& titleName, const Pars& pars,
                    float titleHeight, std::string_view itemType);
    void UpdateValue(const Pars& pars);
    void ClearTitle();
    void RecycleChildren();
    [[nodiscard]] Vector3 CalcPos(bool& isVisible);
    void SetVisible(bool val) { mIsVisible = val; }
    [[nodiscard]] Transform* Target() const { return target.Get(); }

    void Update() override;

private:
    void Step();
};
} // namespace zev
