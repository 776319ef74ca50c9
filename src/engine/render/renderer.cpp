#include "engine/render/renderer.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/type_registry.h"

#include <utility>

namespace zev
{
void Renderer::SetSharedMaterial(std::shared_ptr<const Material> value)
{
    shared = std::move(value);
    own.reset();
}

Material& Renderer::material()
{
    if (!own)
    {
        own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        // The copy stands alone: the game must not take it for the shared one when asked its name.
        own->name = shared ? shared->name + " (Instance)" : std::string();
        shared = own;
    }
    return *own;
}

namespace
{
Variant ReadScaleOffset(const Renderer& r)
{
    const Vector4& v = r.lightmapScaleOffset;
    return VariantList{v.x, v.y, v.z, v.w};
}

// Four numbers, as a baked scene stores them; anything else is refused with a warning.
void WriteScaleOffset(Renderer& r, const Variant& value)
{
    const auto& list = value.AsList();
    if (list.size() != 4 || !list[0].IsNumber() || !list[1].IsNumber() || !list[2].IsNumber() || !list[3].IsNumber())
    {
        LogWarning("Renderer: lightmapScaleOffset needs four numbers");
        return;
    }
    r.lightmapScaleOffset = {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat(), list[3].AsFloat()};
}
Variant ReadMesh(const Renderer& r)
{
    return r.mesh ? r.mesh->name : std::string();
}

// An empty name or null is no mesh.
void WriteMesh(Renderer& r, const Variant& value)
{
    if (value.kind() != Variant::Kind::String && !value.IsNull())
    {
        LogWarning("Renderer: mesh needs a name");
        return;
    }
    const std::string& name = value.AsString();
    r.mesh = name.empty() ? nullptr : std::make_shared<const Mesh>(Mesh{name});
}
} // namespace

ZEV_REGISTER_TYPE(Renderer)
    .Property("lightmapIndex", &Renderer::lightmapIndex)
    .Property("lightmapScaleOffset", &ReadScaleOffset, &WriteScaleOffset)
    .Property("mesh", &ReadMesh, &WriteMesh);
} // namespace zev
