/*
 * Registers the 3D dialogue camera component with the engine's type registry.
 */
#include "ui/ui3d/dialog3d_camera.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(Dialog3DCamera);
} // namespace zev
