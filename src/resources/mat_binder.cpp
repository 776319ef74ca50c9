/*
 * Binds materials from the object cache to an object's renderer, either directly or as a private
 * copy. Both Decorate forms add a binder only where none exists and then call one bind method;
 * Bind and BindWithTex meet in BindCopy. The member clone marks an instanced binding: it blocks a
 * second one and tells OnDestroy what to take off.
 */
#include "resources/mat_binder.h"

#include "core/debuger.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"

#include <string>

namespace zev
{
namespace
{
// Null when there is no cache or no such material; callers then leave the renderer alone.
std::shared_ptr<const Material> CachedMaterial(std::string_view name)
{
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->SharedMaterial(name) : nullptr;
}
} // namespace

MatBinder& MatBinder::Decorate(GameObject& owner, std::string_view matFullName, bool isShared)
{
    // The arguments are ignored here, so a second call with another material name changes nothing.
    if (MatBinder* existing = owner.GetComponent<MatBinder>())
        return *existing;
    MatBinder& binder = DecorateBehaviour::Decorate<MatBinder>(owner);
    if (isShared)
        binder.BindShared(matFullName);
    else
        binder.Bind(matFullName);
    return binder;
}

MatBinder& MatBinder::Decorate(GameObject& owner, std::string_view matFullname, std::string_view texFullName)
{
    if (MatBinder* existing = owner.GetComponent<MatBinder>())
    {
        LogWarning(owner.name + " already has a material binder");
        return *existing;
    }
    MatBinder& binder = DecorateBehaviour::Decorate<MatBinder>(owner);
    binder.BindWithTex(matFullname, texFullName);
    return binder;
}

// Leaves clone null, so an instanced binding may still follow.
void MatBinder::BindShared(std::string_view matFullName)
{
    const auto material = CachedMaterial(matFullName);
    Renderer* target = renderer();
    if (material && target)
        target->SetSharedMaterial(material);
}

void MatBinder::Bind(std::string_view matFullName)
{
    BindCopy(matFullName, false, {});
}

void MatBinder::BindWithTex(std::string_view matFullName, std::string_view texFullName)
{
    BindCopy(matFullName, true, texFullName);
}

void MatBinder::BindCopy(std::string_view matFullName, bool withTexture, std::string_view texFullName)
{
    if (clone)
    {
        Debuger::Log("material has been binded.", &gameObject(), LogLevel::Error);
        return;
    }
    const auto material = CachedMaterial(matFullName);
    if (!material)
        return;
    // A copy, so that neither the texture below nor the binder's end touches the cached material.
    clone = std::make_shared<Material>(*material);
    if (withTexture)
    {
        ObjectCache* cache = ObjectCache::instance();
        const auto texture = cache ? cache->SharedTexture2D(texFullName) : nullptr;
        // The material refers to its texture by name. If the texture is not found, the copy is
        // still bound, with its main texture name cleared.
        clone->SetMainTexture(texture ? texture->name : std::string());
    }
    // Without a renderer the copy is kept all the same, and later instanced bindings are refused.
    if (Renderer* target = renderer())
        target->SetSharedMaterial(clone);
}

void MatBinder::OnDestroy()
{
    // Only the copy goes: a shared binding left nothing of its own.
    if (clone)
    {
        // A material that something else has put on the renderer since then is left in place.
        if (Renderer* target = renderer(); target && target->sharedMaterial() == clone)
            target->SetSharedMaterial(nullptr);
        clone.reset();
    }
    DecorateBehaviour::OnDestroy();
}

ZEV_REGISTER_TYPE(MatBinder);
} // namespace zev
