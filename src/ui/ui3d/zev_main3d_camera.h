#pragma once

#include "ui/ui3d/zev_camera_base.h"

namespace zev
{
/// The main city's 3D camera.
class ZevMain3DCamera final : public ZevCameraBase<ZevMain3DCamera>
{
};
} // namespace zev
