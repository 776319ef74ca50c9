#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>

namespace zev
{
class GameObject;

/// The logo screen of the first scene: scaled to its 960 x 640 design so that it keeps its aspect while the
/// picture covers the screen, it requests the scene "Game" on its second frame, once. Main thread only.
class LogoScript final : public Behaviour
{
public:
    float DesignWidth = 960;
    float DesignHeight = 640;
    Handle<GameObject> background; ///< the full-screen logo picture
    Handle<GameObject> slider;     ///< hidden at start
    Handle<GameObject> alert;      ///< hidden at start
    float scale = 1;
    float xscale = 1;
    float yscale = 1;
    bool isLoadScene = false;
    int32_t count = 0;

    /// The scene the logo screen leads to.
    static constexpr const char* GameScene = "Game";

    void Awake() override;
    void Update() override;
};
} // namespace zev
