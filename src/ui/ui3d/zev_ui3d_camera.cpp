/*
 * Registers the UI layer's 3D camera component with the engine's type registry.
 */
#include "ui/ui3d/zev_ui3d_camera.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevUI3DCamera);
} // namespace zev
