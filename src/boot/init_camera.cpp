/*
 * Two scene components that each act once: one sizes the camera beside it from the screen height,
 * the other adds a class finder object to its world.
 */
#include "boot/init_camera.h"

#include "core/code_helper.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/type_registry.h"
#include "engine/world.h"

namespace zev
{
void InitCamera::Start()
{
    Camera* camera = GetComponent<Camera>();
    if (!camera)
    {
        LogError("InitCamera on " + gameObject().name + ": no camera on the object");
        return;
    }
    // Dividing before the cast drops the odd pixel: a height of 721 gives 360, not 360.5.
    const int32_t halfHeight = Screen::height() / 2; // whole pixels
    camera->orthographicSize = static_cast<float>(halfHeight);
    camera->transparencySortMode = TransparencySortMode::Orthographic;
}

void InitCode::Awake()
{
    gameObject().world().CreateObject("codeHelper").AddComponent<CodeHelper>();
}

ZEV_REGISTER_TYPE(InitCamera);
ZEV_REGISTER_TYPE(InitCode);
} // namespace zev
