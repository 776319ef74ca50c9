#pragma once

#include "core/list.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/hud/hud_holder_map.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
class Camera;
class GameObject;
class HudTitle;

/// The name-bar layer: one holder (HudTitle) per target object, made from the pooled template
/// "ui_item_hudtitle" under this object; each carries one title. Main thread only.
class HudTitleManager final : public SingletonBehaviour<HudTitleManager>
{
public:
    using Pars = List<Variant>;
    static constexpr const char* GroupName = "ui_item_hudtitle";
    static constexpr int32_t WarmupCount = 10;

    using Holder = HudHolderMap<HudTitle>::Holder;

    std::string templateName = "ui_item_hudtitle";
    HudHolderMap<HudTitle> HudTextDict; ///< by the target's id
    Handle<Camera> hudCamera;

    /// The target's holder, made when missing, bound to a new title of titleName and kind itemType; hidden
    /// until UpdateValue. Null when no instance can be made.
    HudTitle* CreateHudTitle(Camera* targetCamera, GameObject* targetGameObj, const std::string& titleName,
                             const Pars& pars, float height, std::string_view itemType);
    void UpdateValue(GameObject* targetGameObj, const Pars& pars);
    void DestroyHudTitle(GameObject* targetGameObj);
    void Clear();
    [[nodiscard]] HudTitle* HolderOf(const GameObject* targetGameObj) const;

    void AfterAwake() override;
    void Start() override;
};
} // namespace zev
