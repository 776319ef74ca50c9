#pragma once

// The start of the HUD managers (texts, titles): the pool's template cached for good, then copies warmed.

#include "engine/base/weak.h"
#include "resources/object_cache.h"

namespace zev::hud
{
/// Caches Manager::GroupName's template, then warms Manager::WarmupCount copies of the manager's template while
/// it lives; nothing without an object cache.
template <class Manager> void CacheAndWarmPool(Manager& manager)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    cache->CacheAssets(true, Manager::GroupName, {},
                       WhileAlive(manager,
                                  [&manager]
                                  {
                                      if (ObjectCache* live = ObjectCache::instance())
                                          live->WarmupObject(manager.templateName, Manager::WarmupCount);
                                  }),
                       {manager.templateName});
}
} // namespace zev::hud
