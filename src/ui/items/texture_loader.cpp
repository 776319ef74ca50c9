/*
 * Loads a named texture through the object cache and shows it on the widget of the same object.
 * reload hides the object and passes LoadTexture a callback that shows it again; mTextureName
 * decides whether a result is still wanted, and groupName remembers which cache group to release
 * on destruction.
 */
#include "ui/items/texture_loader.h"

#include "engine/assets/asset.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/platform/application.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "resources/object_cache.h"

namespace zev
{
void TextureLoader::reload(const Text& texName, std::function<void(ui::TextureWidget*)> onFinished)
{
    mTextureName = texName;
    if (!Application::isPlaying() || !ObjectCache::instance())
        return;
    // Hidden before the request, because a cached texture can be delivered inside the LoadTexture
    // call; hiding afterwards would undo its activation.
    gameObject().SetActive(false);
    // The callback uses this, so WhileAlive ties it to the loader's lifetime.
    auto deliver = WhileAlive(*this,
                              [this, texName, onFinished = std::move(onFinished)](std::shared_ptr<const Texture> tex)
                              {
                                  // A late load must not replace the picture of a newer request.
                                  if (!tex || mTextureName != texName)
                                      return;
                                  auto* widget = gameObject().GetComponent<ui::TextureWidget>();
                                  if (widget)
                                      widget->mainTexture = tex;
                                  gameObject().SetActive(true);
                                  if (onFinished)
                                      onFinished(widget);
                              });
    // breLoad is true because the callback compares the names itself.
    LoadTexture(mTextureName, std::move(deliver), true);
}

void TextureLoader::LoadTexture(const Text& texName, std::function<void(std::shared_ptr<const Texture>)> onFinished,
                                bool breLoad)
{
    if (texName.IsNullOrEmpty())
    {
        if (onFinished)
            onFinished(nullptr);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        if (onFinished)
            onFinished(nullptr);
        return;
    }
    // Overwrites the previous group name, so OnDestroy can release only the last one.
    groupName = texName;
    Handle<TextureLoader> self(*this);
    const std::string name = texName.str();
    auto loaded = [self, name, breLoad, onFinished = std::move(onFinished)]
    {
        ObjectCache* owner = ObjectCache::instance();
        std::shared_ptr<const Texture> tex;
        const TextureLoader* loader = self.Get();
        // Without breLoad, a destroyed loader or a changed name leaves tex null, yet onFinished is
        // still called.
        if (owner && owner->IsCached(name) && (breLoad || (loader && loader->mTextureName == std::string_view(name))))
            tex = owner->SharedTexture2D(name);
        if (onFinished)
            onFinished(tex);
    };
    cache->CacheAssets(false, name, nullptr, std::move(loaded), {name});
}

void TextureLoader::OnDestroy()
{
    // Empty when no load reached the cache, so there is nothing to release.
    if (groupName.IsNullOrEmpty())
        return;
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(groupName.view(), false);
}

ZEV_REGISTER_TYPE(TextureLoader);
} // namespace zev
