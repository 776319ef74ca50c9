/*
 * Registers the UI layer, dialogue and main city cameras as engine types.
 */
#include "ui/ui3d/zev_camera_base.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevUI3DCamera);
ZEV_REGISTER_TYPE(Dialog3DCamera);
ZEV_REGISTER_TYPE(ZevMain3DCamera);
} // namespace zev
