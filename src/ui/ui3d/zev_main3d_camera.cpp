/*
 * Registers the main city's 3D camera component with the engine's type registry.
 */
#include "ui/ui3d/zev_main3d_camera.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevMain3DCamera);
} // namespace zev
