/*
 * Keeps a tree of local poses and works out world poses only when they are read. A changed local
 * value marks the transform and everything below it stale; a read refreshes the ancestors first,
 * then the transform itself. Newly stale transforms are also noted in one shared list, once Keep
 * has switched it on, for Take to collect. SetParent relinks the tree and can rewrite the local
 * pose so that the world pose stays put.
 */
#include "engine/transform.h"

#include "engine/base/log.h"
#include "engine/base/same_bits.h"
#include "engine/component_changes.h"
#include "engine/game_object.h"
#include "engine/transform_changes.h"
#include "engine/world.h"

#include <algorithm>
#include <iterator>

namespace zev
{
namespace
{
// A zero divisor gives back the dividend, so a parent flattened on one axis yields 3 for 3 / 0
// instead of infinity.
float SafeDivide(float a, float b)
{
    return b != 0 ? a / b : a;
}

struct Changes
{
    bool kept = false;
    bool dropped = false;
    std::vector<const Transform*> list;
};

Changes& ChangeList()
{
    static Changes changes;
    return changes;
}

// Nobody taking the list must not make it grow without end.
constexpr size_t MaxChanges = 1u << 16;

void NoteStale(const Transform& t)
{
    Changes& changes = ChangeList();
    if (!changes.kept)
        return;
    // When full, the list starts over with the current transform, and dropped tells the next Take
    // that entries are lost.
    if (changes.list.size() >= MaxChanges)
    {
        changes.list.clear();
        changes.dropped = true;
    }
    changes.list.push_back(&t);
}
} // namespace

void detail::TransformChanges::Keep()
{
    ChangeList().kept = true;
}

// Appends to out without clearing it. False means the list overflowed since the last Take, so the
// caller can't rely on it to name every change. A transform appears twice if it was refreshed and
// marked again in between.
bool detail::TransformChanges::Take(std::vector<const Transform*>& out)
{
    Changes& changes = ChangeList();
    out.insert(out.end(), changes.list.begin(), changes.list.end());
    changes.list.clear();
    const bool complete = !changes.dropped;
    changes.dropped = false;
    return complete;
}

bool detail::TransformChanges::Pending()
{
    const Changes& changes = ChangeList();
    return !changes.list.empty() || changes.dropped;
}

Transform::Transform(GameObject& object, detail::LifeBlock* sharedLife) : Component(sharedLife)
{
    owner = &object;
}

void Transform::MarkDirty()
{
    // Relies on a stale transform having no fresh descendant. Refresh keeps this true by always
    // refreshing the parent first.
    if (stale)
        return;
    stale = true;
    NoteStale(*this);
    // Saves the walk when nothing below was read since the last mark: moving and reading a parent
    // in turn, with its children unread, touches only the parent.
    if (descendantsStale)
        return;
    for (Transform* child : childList)
        child->MarkDirty();
    descendantsStale = true;
}

void Transform::Refresh() const
{
    if (!stale)
        return;
    if (parentPtr)
    {
        // The parent's world values are factors below, so they must be current first; this
        // recurses up to the nearest fresh ancestor or the root.
        parentPtr->Refresh();
        worldRot = parentPtr->worldRot * localRot;
        worldScale = Vector3::Scale(parentPtr->worldScale, localScaleValue);
        // With the parent at x = 10, scale 2 and no rotation, a local x of 1 lands at 12.
        worldPos = parentPtr->worldPos + parentPtr->worldRot * Vector3::Scale(parentPtr->worldScale, localPos);
    }
    else
    {
        worldRot = localRot;
        worldScale = localScaleValue;
        worldPos = localPos;
    }
    stale = false;
    // Counts recomputations, not sets: three sets before one read raise it by one.
    ++worldStamp;
    // This transform is fresh now, so no ancestor may still claim that everything below it is
    // stale, or the next mark would skip it. The climb ends at the first cleared flag, taking
    // those above to be clear as well.
    for (Transform* p = parentPtr; p && p->descendantsStale; p = p->parentPtr)
        p->descendantsStale = false;
}

void Transform::SetLocalPosition(Vector3 value)
{
    // Set again as it stands, as much of a battle's work does each frame: the subtree's world values, stamps and
    // change notes stay as they are.
    if (SameBits(value, localPos))
        return;
    localPos = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value)
{
    if (SameBits(value, localRot))
        return;
    localRot = value;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetLocalScale(Vector3 value)
{
    if (SameBits(value, localScaleValue))
        return;
    localScaleValue = value;
    MarkDirty();
}

void Transform::SetPosition(Vector3 value)
{
    // Goes through the parent's inverse: world x 12 under a parent at 10 with scale 2 is stored as
    // 1. A root's local and world values are the same.
    SetLocalPosition(parentPtr ? parentPtr->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value)
{
    // Solves parent * local = value for local; the inverse has to stand on the left, since
    // rotations do not commute.
    SetLocalRotation(parentPtr ? Quaternion::Inverse(parentPtr->rotation()) * value : value);
}

void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    Refresh();
    return worldPos + worldRot * Vector3::Scale(worldScale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Refresh();
    // Undoes TransformPoint in reverse order: position, then rotation, then scale.
    const Vector3 p = Quaternion::Inverse(worldRot) * (world - worldPos);
    return {SafeDivide(p.x, worldScale.x), SafeDivide(p.y, worldScale.y), SafeDivide(p.z, worldScale.z)};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const
{
    // Only rotation is undone, so position and scale have no effect on a direction.
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    const Vector3 dir = worldTarget - position();
    // A target at the transform's own position gives no direction, and the rotation stays as it
    // is.
    if (dir.sqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// A transform counts as a child of itself, which SetParent needs to refuse parenting it to itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parentPtr)
        if (t == &ancestor)
            return true;
    return false;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parentPtr)
        t = t->parentPtr;
    return *t;
}

Transform* Transform::GetChild(int32_t index) const
{
    if (index < 0 || index >= childCount())
    {
        LogError("Child index " + std::to_string(index) + " of '" + name() + "' is out of range");
        return nullptr;
    }
    return childList[static_cast<size_t>(index)];
}

// An empty path returns the transform itself, and empty segments are skipped, so "a//b" finds the
// same as "a/b".
Transform* Transform::Find(std::string_view path) const
{
    const Transform* t = this;
    while (!path.empty() && t)
    {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty())
            continue;
        const Transform* next = nullptr;
        for (const Transform* child : t->childList)
            if (!child->gameObject().IsDestroyed() && child->name() == segment)
            {
                // The first live match in sibling order is final: if two children share a name,
                // the second is not searched even when the rest of the path exists only there.
                next = child;
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

int32_t Transform::GetSiblingIndex() const
{
    if (!parentPtr)
    {
        const auto roots = gameObject().world().Roots();
        const auto it = std::find(roots.begin(), roots.end(), &gameObject());
        // A root that is not in the world's list reports 0.
        return it == roots.end() ? 0 : static_cast<int32_t>(it - roots.begin());
    }
    const auto& siblings = parentPtr->childList;
    return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index)
{
    if (!parentPtr)
        return; // root order stays creation order
    auto& siblings = parentPtr->childList;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, against the shorter list: among 3 siblings, index 5 becomes 2,
    // the last place. Order does not affect world values, so nothing is marked stale.
    index = std::clamp(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    if (parentPtr)
        SetSiblingIndex(static_cast<int32_t>(parentPtr->childList.size()));
}

// Needs a parent; callers check first.
void Transform::LeaveParentList()
{
    auto& siblings = parentPtr->childList;
    // Searched from the back, where SetParent puts new children. A reverse iterator's base()
    // points one past its element, hence the std::next before the erase.
    const auto at = std::find(siblings.rbegin(), siblings.rend(), this);
    if (at != siblings.rend())
        siblings.erase(std::next(at).base());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject& object = gameObject();
    if (object.IsDestroyed() || newParent == parentPtr)
        return;
    // A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(*this))
    {
        LogError("Cannot parent '" + name() + "' under '" + newParent->name() + "', which is itself or below it");
        return;
    }
    if (newParent && newParent->gameObject().IsDestroyed())
        return;
    // The world pose is only needed to keep it; pooled items are moved by the thousand without.
    const Vector3 worldPosition = worldPositionStays ? position() : Vector3();
    const Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion::identity();
    const Vector3 worldLossy = worldPositionStays ? lossyScale() : Vector3::one();

    World& world = object.world();
    if (parentPtr)
        LeaveParentList();
    else
        world.RemoveRoot(object);
    // The old world pose had to be read before this line; from here on a refresh goes through the
    // new parent.
    parentPtr = newParent;
    detail::ParentChanges::Note();
    if (parentPtr)
        parentPtr->childList.push_back(this);
    else
        world.AddRoot(object);

    stale = false; // force the walk below to mark the whole subtree
    MarkDirty();
    if (worldPositionStays)
    {
        if (parentPtr)
        {
            // Reading the scale also refreshes the parent. A world scale of 3 under a parent scale
            // of 2 becomes a local 1.5.
            const Vector3 parentLossy = parentPtr->lossyScale();
            localPos = parentPtr->InverseTransformPoint(worldPosition);
            localRot = Quaternion::Inverse(parentPtr->rotation()) * worldRotation;
            localScaleValue = {SafeDivide(worldLossy.x, parentLossy.x), SafeDivide(worldLossy.y, parentLossy.y),
                               SafeDivide(worldLossy.z, parentLossy.z)};
        }
        else
        {
            localPos = worldPosition;
            localRot = worldRotation;
            localScaleValue = worldLossy;
        }
        // The mark above left the flag set, and MarkDirty would return at once. Cleared, it notes
        // the transform again with its final local pose, without walking the subtree, which is
        // still stale.
        stale = false;
        MarkDirty();
    }
    // Comes last, once the links and the local pose are final.
    world.RefreshActivation(object);
}
} // namespace zev
