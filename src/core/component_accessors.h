#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace zev
{
// The engine's component kinds; named as template defaults below, so this header needs only their declarations.
class Animation;
class AudioSource;
class Camera;
class Collider;
class Light;
class ParticleSystem;
class Renderer;
class Rigidbody;

/// One-line look-ups of a component of one kind on a scene object, or on the object of a component. Each gives
/// null when the kind is missing or the argument is null.
class ComponentAccessors final
{
public:
    ComponentAccessors() = delete;

    template <class C = Rigidbody> [[nodiscard]] static C* GetRigidBody(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Camera> [[nodiscard]] static bool OrthoGraphic(const C* camera)
    {
        return camera && camera->orthographic;
    }
    /// The legacy animation component.
    template <class C = Animation> [[nodiscard]] static C* GetAnimation(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Animation> [[nodiscard]] static C* GetAnimation(const GameObject* object)
    {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <class C = Light> [[nodiscard]] static C* GetLight(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Light> [[nodiscard]] static C* GetLight(const GameObject* object)
    {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <class C = AudioSource> [[nodiscard]] static C* GetAudio(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Collider> [[nodiscard]] static C* GetCollider(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Collider> [[nodiscard]] static C* GetCollider(const GameObject* object)
    {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <class C = Camera> [[nodiscard]] static C* GetCamera(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Camera> [[nodiscard]] static C* GetCamera(const GameObject* object)
    {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <class C = Renderer> [[nodiscard]] static C* GetRenderer(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
    template <class C = Renderer> [[nodiscard]] static C* GetRenderer(const GameObject* object)
    {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <class C = ParticleSystem> [[nodiscard]] static C* GetParticleSystem(const Component* component)
    {
        return component ? component->GetComponent<C>() : nullptr;
    }
};

/// Extensions of Transform.
class ExtendTransform final
{
public:
    ExtendTransform() = delete;

    /// Sets the local x position alone; returns `trans` so that calls chain.
    static Transform& ChangeLocalPosX(Transform& trans, float x)
    {
        Vector3 p = trans.localPosition();
        p.x = x;
        trans.SetLocalPosition(p);
        return trans;
    }
};
} // namespace zev
