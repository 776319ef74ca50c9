#include "engine/render/skinned_mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

namespace zev
{
namespace
{
Variant ReadBounds(const SkinnedMeshRenderer& r)
{
    return VariantList{r.localBounds.center, r.localBounds.size()};
}

// A center and a full size, as [[x, y, z], [x, y, z]]; anything else is refused with a warning.
void WriteBounds(SkinnedMeshRenderer& r, const Variant& value)
{
    const auto& list = value.AsList();
    const Vector3 nan{__builtin_nanf(""), 0, 0};
    const Vector3 center = list.size() == 2 ? list[0].AsVector3(nan) : nan;
    const Vector3 size = list.size() == 2 ? list[1].AsVector3(nan) : nan;
    if (center.x != center.x || size.x != size.x)
    {
        LogWarning("SkinnedMeshRenderer: localBounds needs a center and a size");
        return;
    }
    r.localBounds = Bounds(center, size);
}
} // namespace

ZEV_REGISTER_TYPE(SkinnedMeshRenderer)
    .Base<Renderer>()
    .Property("rootBone", &SkinnedMeshRenderer::rootBone)
    .Property("localBounds", &ReadBounds, &WriteBounds);
} // namespace zev
