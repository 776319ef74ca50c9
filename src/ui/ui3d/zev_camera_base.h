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
} // namespace zev
