#pragma once

#include "core/singleton.h"
#include "engine/render/camera.h"

namespace zev
{
/// Base of the 3D cameras: a singleton on the camera's scene object whose settings come from the
/// template that carries it.
template <class T> class ZevCameraBase : public SingletonBehaviour<T>
{
public:
    /// The camera on the object is disabled first, then this component.
    virtual void Close()
    {
        if (Camera* cam = this->gameObject().template GetComponent<Camera>())
            cam->SetEnabled(false);
        this->SetEnabled(false);
    }
    /// The camera on the object is enabled first, then this component.
    virtual void Open()
    {
        if (Camera* cam = this->gameObject().template GetComponent<Camera>())
            cam->SetEnabled(true);
        this->SetEnabled(true);
    }
};

/// The camera of the UI 3D layer.
class ZevUI3DCamera final : public ZevCameraBase<ZevUI3DCamera>
{
};

/// A camera for 3D dialogue content.
class Dialog3DCamera final : public ZevCameraBase<Dialog3DCamera>
{
};

/// The main city's 3D camera.
class ZevMain3DCamera final : public ZevCameraBase<ZevMain3DCamera>
{
};
} // namespace zev
