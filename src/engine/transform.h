#pragma once

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <string_view>
#include <vector>

namespace zev
{
/// Position, rotation and scale of an object, relative to its parent; part of every GameObject.
/// World values are derived through a cache that a local change marks stale down the subtree; a set to the bits the
/// value holds is no change (stamps and the change list stay as they were).
class Transform final : public Component
{
public:
    [[nodiscard]] Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    [[nodiscard]] Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);
    [[nodiscard]] Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 value);

    [[nodiscard]] Vector3 position() const
    {
        if (stale)
            Refresh();
        return worldPos;
    }
    void SetPosition(Vector3 value);
    [[nodiscard]] Quaternion rotation() const
    {
        if (stale)
            Refresh();
        return worldRot;
    }
    void SetRotation(Quaternion value);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees);
    /// The world scale, ignoring skew from rotated parents.
    [[nodiscard]] Vector3 lossyScale() const
    {
        if (stale)
            Refresh();
        return worldScale;
    }
    /// Changes each time the world values are worked out again: while it holds, position, rotation and scale
    /// hold bit for bit, so a value derived from them may be kept and reused without reading them.
    [[nodiscard]] uint32_t WorldStamp() const
    {
        if (stale)
            Refresh();
        return worldStamp;
    }
    /// position, rotation and lossyScale read together, with the WorldStamp they hold under.
    uint32_t ReadWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const
    {
        if (stale)
            Refresh();
        position = worldPos;
        rotation = worldRot;
        scale = worldScale;
        return worldStamp;
    }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }

    [[nodiscard]] Transform* parent() const { return parentPtr; }
    /// With worldPositionStays the world pose is kept (local scale = world ÷ parent lossy scale).
    /// Parenting under itself or a descendant is refused with an error. The layer never changes.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root();
    [[nodiscard]] int32_t childCount() const { return static_cast<int32_t>(childList.size()); }
    [[nodiscard]] Transform* GetChild(int32_t index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const { return childList; }
    /// A relative path "a/b/c": inactive objects included, the first match per segment.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for itself and for every ancestor.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const;
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

private:
    friend class GameObject;
    friend class World;

    Transform(GameObject& object, detail::LifeBlock* sharedLife);
    void MarkDirty();
    void Refresh() const;
    /// Takes this out of its parent's child list; searched from the end, where pools and holders
    /// take their children back from, so detaching the newest of many children stays cheap.
    void LeaveParentList();

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScaleValue = Vector3::one();
    Transform* parentPtr = nullptr;
    std::vector<Transform*> childList;

    // Stale implies every descendant is stale too, so marking stops at a stale node.
    mutable bool stale = true;
    // Every descendant is known stale: a fresh holder of many stale children marks without visiting them.
    mutable bool descendantsStale = false;
    mutable Vector3 worldPos;
    mutable Quaternion worldRot;
    mutable Vector3 worldScale;
    // In the tail padding: a wider count would grow every object. It comes round only after 2^32 refreshes of one
    // transform, far beyond the frames between two reads of a value kept by it.
    mutable uint32_t worldStamp = 0;
};
} // namespace zev
