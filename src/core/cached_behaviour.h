#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace zev
{
// The engine's component kinds; named as template defaults below, so this header needs only their declarations.
class Animation;
class Camera;
class Collider;
class Renderer;
class Rigidbody;

/// A behaviour that caches the engine components of its own scene object. A cached component that was destroyed
/// counts as none, and a missing one is looked up again on every read. Base of the singleton services and of the
/// battle's unit decorators.
class CachedBehaviour : public Behaviour
{
public:
    template <class C = Collider> [[nodiscard]] C* collider() { return CachedComponent<C>(_collider); }
    template <class C = Rigidbody> [[nodiscard]] C* rigidbody() { return CachedComponent<C>(_rigidbody); }
    /// The legacy animation component.
    template <class C = Animation> [[nodiscard]] C* animation() { return CachedComponent<C>(_animation); }
    template <class C = Camera> [[nodiscard]] C* camera() { return CachedComponent<C>(_camera); }
    template <class C = Renderer> [[nodiscard]] C* renderer() { return CachedComponent<C>(_renderer); }

protected:
    /// The live component in `field`, else the first C on the own object, stored in `field` (also when none).
    template <class C> C* CachedComponent(Handle<Component>& field)
    {
        if (C* cached = dynamic_cast<C*>(field.Get()))
            return cached;
        C* found = gameObject().GetComponent<C>();
        field = found ? Handle<Component>(*found) : Handle<Component>();
        return found;
    }

private:
    Handle<Component> _collider;
    Handle<Component> _rigidbody;
    Handle<Component> _animation;
    Handle<Component> _camera;
    Handle<Component> _renderer;
};
} // namespace zev
