#pragma once

#include "ui/ui3d/zev_camera_base.h"

namespace zev
{
/// A camera for 3D dialogue content.
class Dialog3DCamera final : public ZevCameraBase<Dialog3DCamera>
{
};
} // namespace zev
