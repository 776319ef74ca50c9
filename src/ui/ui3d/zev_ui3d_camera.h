#pragma once

#include "ui/ui3d/zev_camera_base.h"

namespace zev
{
/// The camera of the UI 3D layer.
class ZevUI3DCamera final : public ZevCameraBase<ZevUI3DCamera>
{
};
} // namespace zev
