#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

namespace zev
{
class UI3DFX;
namespace ui
{
class Panel;
}

/// Touch feedback over the whole UI: every touch that begins while no other is held plays two effects
/// where it landed, above the current window. Lives on the instance of "couplebackfx" that start-up makes
/// a UI root of its own, until the process ends.
class CoupleBackFxManager final : public SingletonBehaviour<CoupleBackFxManager>
{
public:
    static constexpr int32_t WindowDepth = 85;
    static constexpr int32_t Window1Depth = 86;

    Handle<ui::Panel> window;
    Handle<ui::Panel> window1;
    Handle<UI3DFX> coupleBackFx;
    Handle<UI3DFX> coupleBackFx1;

    /// The world point under the first touch, through the camera on "Before3DUICamera".
    [[nodiscard]] Vector3 ZevGetWorldPos() const;

    void AfterAwake() override;
    void Start() override;
    void Update() override;
    /// Its step acts only on a touch that begins.
    [[nodiscard]] bool UpdateIdle() const override;
};
} // namespace zev
