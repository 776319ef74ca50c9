/*
 * Serves atlases from atlasMap and sends the first request for a name through the object cache.
 * When that load completes, the callback records the group, publishes a new atlas to the map and
 * the UI system, and then calls the requester. In memory-saving mode clear() undoes this from the
 * same two containers.
 */
#include "resources/atlas_manager.h"

#include "engine/assets/asset.h"
#include "engine/type_registry.h"
#include "engine/ui/ui_system.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"

namespace zev
{
void AtlasManager::LoadAtlas(const Text& atlasName, AtlasCallback onFinished)
{
    if (atlasName.IsNullOrEmpty())
    {
        if (onFinished)
            onFinished(nullptr);
        return;
    }
    const std::string name = atlasName.str();
    if (const auto found = atlasMap.find(name); found != atlasMap.end())
    {
        if (onFinished)
            onFinished(found->second);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The cache may finish after this manager is gone: the caller still gets its atlas.
    Handle<AtlasManager> self(*this);
    auto done = [self, name, onFinished = std::move(onFinished)]
    {
        // Looked up again, because the cache may have gone while the load ran.
        ObjectCache* owner = ObjectCache::instance();
        std::shared_ptr<const Atlas> atlas;
        if (owner && owner->IsCached(name))
            atlas = owner->SharedObject<Atlas>(name);
        if (AtlasManager* manager = self.Get())
        {
            // Recorded even when the load gave no atlas, so that clear() releases that group too.
            manager->atlasGroupName.push_back(name);
            // Of two overlapping loads the second emplace fails: the map and the UI keep the first
            // atlas.
            if (atlas && manager->atlasMap.emplace(name, atlas).second)
                if (ui::UiSystem* ui = ui::UiSystem::Current())
                    ui->AddAtlas(atlas);
        }
        if (onFinished)
            onFinished(atlas);
    };
    cache->CacheAssets(false, name, nullptr, std::move(done), {name});
}

void AtlasManager::clear()
{
    if (!MemoryHooks::NeedSaveMem())
        return;
    if (ui::UiSystem* ui = ui::UiSystem::Current())
        for (const auto& [name, atlas] : atlasMap)
            ui->RemoveAtlas(atlas ? atlas->name : name);
    atlasMap.clear();
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    for (const std::string& group : atlasGroupName)
        cache->ClearGroup(group, false);
}

ZEV_REGISTER_TYPE(AtlasManager);
ZEV_REGISTER_TYPE(ZevMoveAtlas);
} // namespace zev
