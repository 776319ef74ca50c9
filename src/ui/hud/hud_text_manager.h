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
class ZevHUDText;

/// The floating-text layer: one holder (ZevHUDText) per target object, made from the pooled template
/// "ui_item_hudtext" under this object. Callers create a target's holder once, then add texts to it.
/// Holders and their items go back to the object cache. Main thread only.
class HUDTextManager final : public SingletonBehaviour<HUDTextManager>
{
public:
    using Pars = List<Variant>;
    static constexpr const char* GroupName = "ui_item_hudtext";
    static constexpr int32_t WarmupCount = 20;

    using Holder = HudHolderMap<ZevHUDText>::Holder;

    std::string templateName = "ui_item_hudtext";
    HudHolderMap<ZevHUDText> HudTextDict; ///< by the target's id
    Handle<Camera> hudCamera;

    /// The target's holder, made when missing, then bound afresh (its texts dropped); null when no
    /// instance can be made.
    ZevHUDText* ZevCreateHudText(Camera* targetCamera, GameObject* targetGameObj, std::string textName, float height,
                                 float textOffset);
    void ZevAddText(GameObject* targetGameObj, const Pars& pars, std::string_view itemType);
    void ZevClearText(GameObject* targetGameObj);
    void ZevClearTextQueue(GameObject* targetGameObj);
    /// Every holder's texts.
    void ZevClearText();
    void ZevDestroyHudText(GameObject* targetGameObj);
    void ZevClear();
    [[nodiscard]] ZevHUDText* HolderOf(const GameObject* targetGameObj) const;

    void AfterAwake() override;
    void Start() override;
};
} // namespace zev
