/*
 * Builds a plane from a normal and a point, and intersects rays with it.
 */
#include "engine/base/ray.h"

#include "engine/base/mathf.h"

namespace zev
{
// Distance is computed from the stored unit normal, so normal must stay declared before distance.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint))
{
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float along = Vector3::Dot(ray.direction, normal);
    const float fromOrigin = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f))
    {
        enter = 0;
        return false;
    }
    enter = fromOrigin / along;
    return enter > 0;
}
} // namespace zev
