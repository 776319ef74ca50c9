/*
 * Forwards object requests to the object cache and quality questions to the quality manager,
 * keeping no state of its own. The cache is looked up on every call, so it may come or go between
 * calls; without one Create returns null and Recycle and Warmup do nothing.
 */
#include "battle/stage/stage_assets.h"

#include "engine/game_object.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

namespace zev::StageAssets
{
GameObject* Create(std::string_view name, bool active, Transform* parent)
{
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->CreateObject(name, active, parent) : nullptr;
}

void Recycle(GameObject& object)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->Recycle(&object);
}

void Warmup(std::string_view name, int32_t count)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->WarmupObject(name, count);
}

bool HasCache()
{
    return ObjectCache::instance() != nullptr;
}

bool HitFx()
{
    return QualityManager::HitFx();
}

bool ActorShadow()
{
    return QualityManager::ActorShadow();
}
} // namespace zev::StageAssets
