/*
 * Registers the UI 3D root marker and the scene record as engine types.
 */
#include "ui/ui3d/ui3d_manager.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(UI3DManager);
ZEV_REGISTER_TYPE(UI3dSceneCache);
} // namespace zev
